#include "framework/NodeGraph/Link.h"

#include "framework/NodeGraph/Node.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::NodeGraph {

void Link::Reflect(Engine::TypeBuilder<Link>& t) {
    t.Field("Node1", &Link::Node1);
    t.Field("Node2", &Link::Node2);
    t.Property("Length", &Link::Length, &Link::SetLength);
}

Node* Link::GetOtherNode(const Node* node) const {
    if (!node) return nullptr;
    if (Node1.Get() == node) return Node2.Get();
    if (Node2.Get() == node) return Node1.Get();
    return nullptr;
}

} // namespace Tallowmere::NodeGraph
