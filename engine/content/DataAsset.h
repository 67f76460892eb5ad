#pragma once
// The base of shared authored objects (materials, curves, upgrades, skills...). The asset database loads
// each from its content file once and every user sees that same instance; run-time changes last until the
// app quits and are never written back (only an authoring tool saves, on purpose). CloneAsset makes an
// owned copy. Register a derived type like any other:  types.Register<CoinUpgrade, DataAsset>();

#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class DataAsset : public Object {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    // The content file it came from ("upgrades/coin.json"); empty for an asset made in code or cloned.
    const std::string& AssetPath() const { return m_assetPath; }
    // Its id inside a file of several assets; empty otherwise.
    const std::string& AssetId() const { return m_assetId; }
    // What content writes to refer to it: "upgrades/coin.json" or "upgrades/all.json#coin".
    std::string AssetReference() const;

    // Set by the asset database.
    void SetAssetLocation(std::string path, std::string id);

    static void Reflect(TypeBuilder<DataAsset>& t);

private:
    std::string m_assetPath;
    std::string m_assetId;
};

} // namespace Tallowmere::Engine
