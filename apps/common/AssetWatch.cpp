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
                 "%s: %s; the game runs without the missing pictures and sounds. List every file missing "
                 "or that does not decode with: musicom-assets check %s; make a pack with: musicom-assets "
                 "generate %s\n",
                 program_.c_str(), what.c_str(), folder_.c_str(), folder_.c_str());
}

void AssetWatch::checkFolder() {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec))
        tell("no asset pack in " + folder_ + " (no such folder)");
    else if (const AssetCatalog::PackInfo info = AssetCatalog::readPackInfo(folder_); !info.present)
        tell("no asset pack in " + folder_ + " (no " + AssetCatalog::kPackInfoFile + ")");
    else if (!info.problem.empty())
        // Said apart from the missing pictures: the pictures may all be there, at another scale.
        std::fprintf(stderr, "%s: the asset pack's %s in %s %s; its pictures are taken at scale 1\n",
                     program_.c_str(), AssetCatalog::kPackInfoFile, folder_.c_str(), info.problem.c_str());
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
