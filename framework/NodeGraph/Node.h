#pragma once
// A place on a map-like graph: a scene component joined to other nodes by the links it lists. The graph is
// authored (each node lists its links, each link names its two nodes); nothing here builds or checks it.
// A node owns nothing: its links and their nodes are references that read as absent once destroyed, and
// absent links or link ends are skipped by every operation.
//
//   Link* link = nullptr;
//   if (node->CheckNodeConnection(other, link)) ... link joins node and other ...
//   for (Node* n : node->GetNeighbourNodes()) ...
//
// Every node draws a distinct id at construction from a process-wide counter (see Id()).

#include "framework/NodeGraph/Hash128.h"

#include "engine/core/Component.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::NodeGraph {

class Link;

class Node : public Engine::Component {
public:
    Node();

    // The links that join this node to others, in the order the neighbour and connection walks use.
    std::vector<Engine::Ref<Link>> ConnectedLinks;

    // Distinct within one run; depends on the order in which nodes are constructed (the counter's value
    // when this node was made, hashed), so it is no key to save progress under.
    const Hash128& Id() const { return m_id; }

    // Whether one of this node's links has targetNode as an end; the first such link in ConnectedLinks is
    // written to connectedLink (nullptr otherwise). A node is never connected to itself. Logs why when not.
    bool CheckNodeConnection(Node* targetNode, Link*& connectedLink) const;
    // The same question, asked by callers that mean to switch to the other node over the link.
    bool TrySwitch(Node* targetNode, Link*& linkToSwitch) const;

    // The nodes at the other ends of this node's links, each once, in link order (self-links and
    // repeated links add nothing).
    std::vector<Node*> GetNeighbourNodes() const;

    static void Reflect(Engine::TypeBuilder<Node>& t);

private:
    Hash128 m_id;
};

} // namespace Tallowmere::NodeGraph
