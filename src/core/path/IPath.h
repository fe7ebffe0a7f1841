#pragma once

#include "core/loading/AssetList.h"

#include <string>

namespace quorvane {

/// Resolves an asset file name to its path among the installed files, for one screen-density class.
class IPath {
public:
    virtual ~IPath() = default;

    /// Throws for a type that has no folder.
    virtual std::string getPath(const std::string& name, AssetType type) const = 0;
    virtual std::string getScaledGfxPath(const std::string& name) const = 0;
    virtual std::string getLoading(const std::string& name) const = 0;
    virtual std::string getNoDPI(const std::string& name) const = 0;
    virtual std::string getFont(const std::string& name) const = 0;

protected:
    IPath() = default;
    IPath(const IPath&) = default;
    IPath& operator=(const IPath&) = default;
};

} // namespace quorvane
