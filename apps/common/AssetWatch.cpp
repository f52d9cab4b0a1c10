/*
 * Forwards picture look-ups to an inner image source and turns the first trouble of each kind into
 * one stderr message. Missing pictures are noticed during probe(), while decode failures wait in
 * the inner source until poll() takes them. The flags that silence repeats live in a Said object
 * that several watches may share, so what one watch has said, the next leaves out.
 */
#include "AssetWatch.h"

#include <cstdio>
#include <filesystem>

#include "catalog/AssetCatalog.h"
#include "platform/Director.h"

// Without a Said to share, the watch makes its own, so said_ is not null and the other methods use
// it unchecked.
AssetWatch::AssetWatch(std::unique_ptr<platform::ImageSource> inner, std::string folder, std::string program,
                       std::shared_ptr<Said> said)
    : inner_(std::move(inner)),
      folder_(std::move(folder)),
      program_(std::move(program)),
      said_(said ? std::move(said) : std::make_shared<Said>()) {}

// `said` refers to a flag inside the shared Said, so setting it here silences the same message in
// other watches that hold that object.
void AssetWatch::tell(bool& said, const std::string& what, const std::string& outcome) {
    if (said) return;
    said = true;
    std::fprintf(stderr,
                 "%s: %s; %s. List every file missing or that does not decode with: musicom-assets check "
                 "%s; make a pack with: musicom-assets generate %s\n",
                 program_.c_str(), what.c_str(), outcome.c_str(), folder_.c_str(), folder_.c_str());
}

void AssetWatch::tellMissing(const std::string& what) {
    tell(said_->missing, what, "the game runs without the missing pictures and sounds");
}

// The cases exclude each other and are tried in order: no folder, no info file, then a bad info
// file. The last one leaves said_->missing alone, so a picture found missing later is still
// reported.
void AssetWatch::checkFolder() {
    std::error_code ec;
    // With an error_code the test returns false instead of throwing, so a folder that cannot be
    // examined counts as absent.
    if (!std::filesystem::is_directory(folder_, ec))
        tellMissing("no asset pack in " + folder_ + " (no such folder)");
    else if (const AssetCatalog::PackInfo info = AssetCatalog::readPackInfo(folder_); !info.present)
        tellMissing("no asset pack in " + folder_ + " (no " + AssetCatalog::kPackInfoFile + ")");
    else if (!info.problem.empty())
        // Said apart from the missing pictures: the pictures may all be there, at another scale.
        std::fprintf(stderr, "%s: the asset pack's %s in %s %s; its pictures are taken at scale 1\n",
                     program_.c_str(), AssetCatalog::kPackInfoFile, folder_.c_str(), info.problem.c_str());
}

std::optional<platform::ImageSize> AssetWatch::probe(const std::string& path) {
    auto size = inner_ ? inner_->probe(path) : std::nullopt;
    // Only a file the pack should hold counts: the game also looks for pictures some screens lack.
    if (!size && !said_->missing && packed(path))
        tellMissing("the asset pack in " + folder_ + " is incomplete (" + path +
                    " is missing or unreadable)");
    return size;
}

void AssetWatch::prefetch(const std::vector<std::string>& paths) {
    if (inner_) inner_->prefetch(paths);
}

void AssetWatch::addPrefetch(const std::string& path) {
    if (inner_) inner_->addPrefetch(path);
}

void AssetWatch::poll() {
    if (!inner_) return;
    // Taken every time, so that the backend's list stays short.
    const std::vector<std::string> failed = inner_->takeDecodeFailures();
    // Only the first path of the batch is named; the others have already been taken and are not
    // kept.
    if (!failed.empty())
        tell(
            said_->undecodable,
            "the asset pack in " + folder_ + " holds a picture that does not decode (" + failed.front() + ")",
            "the game runs without it");
}

void AssetWatch::pollRunning() {
    platform::Director* director = platform::Director::existing();
    // The cast gives null when the game uses another kind of image source, and then nothing is
    // polled.
    if (auto* watch = director ? dynamic_cast<AssetWatch*>(director->imageSource()) : nullptr) watch->poll();
}

bool AssetWatch::packed(const std::string& path) {
    // Filled at the first missing picture, so a run that misses none does not build the set.
    if (packPaths_.empty())
        for (const AssetCatalog::Entry& e : AssetCatalog::entries()) packPaths_.insert(e.path);
    return packPaths_.count(path) != 0;
}
