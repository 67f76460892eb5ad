#pragma once
// A link between two nodes of a map-like graph: a scene component that names its two ends. Its length is
// authored data (a travel cost, a drawn distance), stored as given and never computed from positions.
// The nodes that use the link list it in their ConnectedLinks; a link does not add itself there.
//
//   Node* other = link->GetOtherNode(here);   // nullptr when `here` is neither end

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::NodeGraph {

class Node;

class Link : public Engine::Component {
public:
    Engine::Ref<Node> Node1;
    Engine::Ref<Node> Node2;

    float Length() const { return m_length; }
    void SetLength(float length) { m_length = length; }

    // Node2 for Node1, Node1 for Node2, nullptr for any other node (or an absent one).
    Node* GetOtherNode(const Node* node) const;

    static void Reflect(Engine::TypeBuilder<Link>& t);

private:
    float m_length = 0.0f;
};

} // namespace Tallowmere::NodeGraph
