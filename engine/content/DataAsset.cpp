/*
 * Stores where an asset came from and builds its reference text; without a path that text is
 * empty, even when an id is set.
 */
#include "engine/content/DataAsset.h"

namespace Tallowmere::Engine {

std::string DataAsset::AssetReference() const {
    if (m_assetPath.empty()) return {};
    return m_assetId.empty() ? m_assetPath : m_assetPath + "#" + m_assetId;
}

void DataAsset::SetAssetLocation(std::string path, std::string id) {
    m_assetPath = std::move(path);
    m_assetId = std::move(id);
}

} // namespace Tallowmere::Engine
