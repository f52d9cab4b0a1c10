#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Backend.h"

// Passes picture look-ups through to the backend's image source and says once on stderr when the
// asset folder has no pack, or only part of one: at start when its info file is missing, else at
// the first picture of the pack that is missing, with the checker's command, which also lists the
// pictures that do not decode. An info file that records no valid scale is said once at start too.
// The game keeps running either way.
class AssetWatch : public platform::ImageSource {
  public:
    // program names the tool in its message ("musicom-desktop", "musicom-run").
    AssetWatch(std::unique_ptr<platform::ImageSource> inner, std::string folder, std::string program);
    // Checks the folder for a pack and its info file; says so if it has none or the file is bad.
    void checkFolder();
    std::optional<platform::ImageSize> probe(const std::string& path) override;
    void prefetch(const std::vector<std::string>& paths) override;
    void addPrefetch(const std::string& path) override;

  private:
    void tell(const std::string& what);
    bool packed(const std::string& path);

    std::unique_ptr<platform::ImageSource> inner_;
    std::string folder_;
    std::string program_;
    bool told_ = false;
    std::unordered_set<std::string> packPaths_;
};
