#include "framework/NodeGraph/Node.h"

#include "framework/NodeGraph/Link.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Tallowmere::NodeGraph {

namespace {

// Process-wide, starting at 0. Nodes are made on the main thread only; the atomic merely keeps a stray
// construction elsewhere from tearing the count.
std::atomic<uint64_t> s_nextIdSource{0};

std::string NameOf(const Node* node) {
    return node ? node->Name() : std::string("null");
}

} // namespace

Node::Node() : m_id(Hash128::Compute(s_nextIdSource.fetch_add(1, std::memory_order_relaxed))) {}

void Node::Reflect(Engine::TypeBuilder<Node>& t) {
    // The id is drawn at construction and never authored, so copies made by instantiate get their own.
    t.Field("ConnectedLinks", &Node::ConnectedLinks);
}

bool Node::CheckNodeConnection(Node* targetNode, Link*& connectedLink) const {
    connectedLink = nullptr;
    if (targetNode == this) {
        Engine::Log::Info(Engine::Text::Format("Target node {0}  is same with the current Node {1}",
                                               NameOf(targetNode), NameOf(this)),
                          this);
        return false;
    }
    // An absent target must not match a link whose end was never set (both read as null).
    if (targetNode) {
        for (const Engine::Ref<Link>& ref : ConnectedLinks) {
            Link* link = ref.Get();
            if (!link) continue;
            if (link->Node1.Get() == targetNode || link->Node2.Get() == targetNode) {
                connectedLink = link;
                return true;
            }
        }
    }
    Engine::Log::Info(Engine::Text::Format("Target node {0} is not connected to Node {1}", NameOf(targetNode),
                                           NameOf(this)),
                      this);
    return false;
}

bool Node::TrySwitch(Node* targetNode, Link*& linkToSwitch) const {
    return CheckNodeConnection(targetNode, linkToSwitch);
}

std::vector<Node*> Node::GetNeighbourNodes() const {
    std::vector<Node*> neighbours;
    auto consider = [&](Node* end) {
        if (!end || end == this) return;
        if (std::find(neighbours.begin(), neighbours.end(), end) == neighbours.end())
            neighbours.push_back(end);
    };
    for (const Engine::Ref<Link>& ref : ConnectedLinks) {
        Link* link = ref.Get();
        if (!link) continue;
        consider(link->Node1.Get());
        consider(link->Node2.Get());
    }
    return neighbours;
}

} // namespace Tallowmere::NodeGraph
