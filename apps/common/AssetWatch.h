#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Backend.h"

// Passes picture look-ups through to the backend's image source and says once on stderr when the
// asset folder has no pack, or only part of one: at start when its info file is missing, else at
// the first picture of the pack that is missing, with the checker's command, which also lists the
// pictures that do not decode. The first picture the backend could not decode is said once too,
// on the game's thread, when the app polls the watch after a frame. An info file that records no
// valid scale is said once at start too. The game keeps running either way.
class AssetWatch : public platform::ImageSource {
  public:
    // What has been said. The games one program runs one after another (the runner's monkey
    // restarts) share it, so that each message is said once in the program's life.
    struct Said {
        bool missing = false;
        bool undecodable = false;
    };

    // program names the tool in its message ("musicom-desktop", "musicom-run").
    AssetWatch(std::unique_ptr<platform::ImageSource> inner, std::string folder, std::string program,
               std::shared_ptr<Said> said = nullptr);
    // Checks the folder for a pack and its info file; says so if it has none or the file is bad.
    void checkFolder();
    // Says the first picture that failed to decode, once; called after each frame.
    void poll();
    // poll() on the watch that is the running game's image source, if it is one.
    static void pollRunning();
    std::optional<platform::ImageSize> probe(const std::string& path) override;
    void prefetch(const std::vector<std::string>& paths) override;
    void addPrefetch(const std::string& path) override;

  private:
    // Says what is wrong, what the game does about it and the checker's command, unless `said`.
    void tell(bool& said, const std::string& what, const std::string& outcome);
    void tellMissing(const std::string& what);
    bool packed(const std::string& path);

    std::unique_ptr<platform::ImageSource> inner_;
    std::string folder_;
    std::string program_;
    std::shared_ptr<Said> said_;
    std::unordered_set<std::string> packPaths_;
};
