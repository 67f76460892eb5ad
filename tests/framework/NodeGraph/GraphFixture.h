#pragma once
// A headless world with a node graph built from an edge list: nodes named "A", "B", ... in order, each
// link on an object of its own named after its ends ("A-B") and listed by both ends in the order the
// edges are given (a self-link is listed once).

#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/Node.h"
#include "framework/NodeGraph/UnlockableNode.h"

#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace Tallowmere::Testing {

using Edge = std::pair<int, int>;

class GraphFixture : public WorldFixture {
protected:
    template <class NodeType = NodeGraph::Node>
    std::vector<NodeType*> MakeNodes(int count) {
        std::vector<NodeType*> made;
        for (int i = 0; i < count; ++i) {
            auto* node = Create(NodeName(i).c_str())->AddComponent<NodeType>();
            nodes.push_back(node);
            made.push_back(node);
        }
        return made;
    }

    NodeGraph::Link* Join(int a, int b) {
        std::string name = NodeName(a) + "-" + NodeName(b);
        auto* link = Create(name.c_str())->AddComponent<NodeGraph::Link>();
        link->Node1 = nodes[static_cast<size_t>(a)];
        link->Node2 = nodes[static_cast<size_t>(b)];
        nodes[static_cast<size_t>(a)]->ConnectedLinks.emplace_back(link);
        if (b != a) nodes[static_cast<size_t>(b)]->ConnectedLinks.emplace_back(link);
        return link;
    }

    void JoinAll(const std::vector<Edge>& edges) {
        for (auto [a, b] : edges)
            Join(a, b);
    }

    // Every pair of the first `count` nodes, in index order.
    void JoinComplete(int count) {
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                Join(a, b);
    }

    // Names of the nodes, joined by blanks ("A B C").
    template <class Range>
    static std::string Names(const Range& range) {
        std::string text;
        for (const NodeGraph::Node* node : range)
            text += (text.empty() ? "" : " ") + node->Name();
        return text;
    }

    static std::string NodeName(int index) {
        std::string name(1, static_cast<char>('A' + index % 26));
        if (index >= 26) name += std::to_string(index / 26);
        return name;
    }

    std::vector<NodeGraph::Node*> nodes;
};

} // namespace Tallowmere::Testing
