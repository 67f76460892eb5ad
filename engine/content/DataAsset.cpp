#include "engine/content/DataAsset.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

// Content names it as the base of every asset type and as a reference type, never as an asset of its own.
void DataAsset::Reflect(TypeBuilder<DataAsset>& t) {
    t.Abstract();
}

std::string DataAsset::AssetReference() const {
    if (m_assetPath.empty()) return {};
    return m_assetId.empty() ? m_assetPath : m_assetPath + "#" + m_assetId;
}

void DataAsset::SetAssetLocation(std::string path, std::string id) {
    m_assetPath = std::move(path);
    m_assetId = std::move(id);
}

} // namespace Tallowmere::Engine
