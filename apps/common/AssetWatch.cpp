#include "AssetWatch.h"

#include <cstdio>
#include <filesystem>

#include "catalog/AssetCatalog.h"

AssetWatch::AssetWatch(std::unique_ptr<platform::ImageSource> inner, std::string folder, std::string program)
    : inner_(std::move(inner)), folder_(std::move(folder)), program_(std::move(program)) {}

void AssetWatch::tell(const std::string& what) {
    if (told_) return;
    told_ = true;
    std::fprintf(stderr,
                 "%s: %s; the game runs without the missing pictures and sounds. Make a pack "
                 "with: musicom-assets generate %s\n",
                 program_.c_str(), what.c_str(), folder_.c_str());
}

void AssetWatch::checkFolder() {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec))
        tell("no asset pack in " + folder_ + " (no such folder)");
    else if (!std::filesystem::exists(std::filesystem::path(folder_) / AssetCatalog::kPackInfoFile, ec))
        tell("no asset pack in " + folder_ + " (no " + AssetCatalog::kPackInfoFile + ")");
}

std::optional<platform::ImageSize> AssetWatch::probe(const std::string& path) {
    auto size = inner_ ? inner_->probe(path) : std::nullopt;
    // Only a file the pack should hold counts: the game also looks for pictures some screens lack.
    if (!size && !told_ && packed(path))
        tell("the asset pack in " + folder_ + " is incomplete (" + path + " is missing or unreadable)");
    return size;
}

void AssetWatch::prefetch(const std::vector<std::string>& paths) {
    if (inner_) inner_->prefetch(paths);
}

void AssetWatch::addPrefetch(const std::string& path) {
    if (inner_) inner_->addPrefetch(path);
}

bool AssetWatch::packed(const std::string& path) {
    if (packPaths_.empty())
        for (const AssetCatalog::Entry& e : AssetCatalog::entries()) packPaths_.insert(e.path);
    return packPaths_.count(path) != 0;
}
