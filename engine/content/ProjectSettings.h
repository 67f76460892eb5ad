#pragma once
// The project's layer names (32 layers) and tags, which content refers to by name. The built-in ones are
// always there; a content tree adds its own in "project.json" at its root:
//   { "project": { "layers": { "8": "Enemy", "9": "Hammer" }, "tags": ["Attack", "Coin"] } }

#include "engine/content/ContentIssue.h"
#include "engine/content/JsonAccess.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class ProjectSettings {
public:
    static constexpr const char* kFileName = "project.json";

    ProjectSettings();

    // The layer's index, or -1 when no layer has that name.
    int LayerIndex(std::string_view name) const;
    // The layer's name, or "" when the layer has none.
    const std::string& LayerName(int layer) const;
    void SetLayerName(int layer, std::string name);

    bool HasTag(std::string_view tag) const;
    void AddTag(std::string tag);
    const std::vector<std::string>& Tags() const { return m_tags; }

    // Reads the "project" object of project.json on top of the built-in names; problems go to `issues`.
    void Read(const Json& document, const std::string& file, std::vector<ContentIssue>& issues);

private:
    std::array<std::string, 32> m_layers;
    std::vector<std::string> m_tags;
};

} // namespace Tallowmere::Engine
