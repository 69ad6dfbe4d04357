// What the live panel serves over HTTP: the page's files (built into the
// host), the modules' bitmaps as PNG (one by one, or many of a module's in
// one bundle), the windows' backgrounds, the GPS window's moving map and the
// fonts the panel's texts use.
//
// Bitmaps, backgrounds and fonts are prepared once, on a thread of their
// own (the update loop never waits for one), and kept: every response
// shares the one copy. A picture is named by numbers, read as numbers
// before they name anything, so a path that names no picture costs nothing.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/render/gauge_renderer.h"
#include "host/serve/picture_worker.h"

namespace panel {
class Module;
}  // namespace panel

namespace panel::serve {

class UpdateLoop;

// A file the server sends: its bytes, shared by every response, and their type.
struct Resource {
    std::shared_ptr<const std::string> body;
    std::string content_type;
    // Bitmaps, backgrounds and fonts do not change while the server runs.
    bool immutable = false;
};

// The page's files, built into the host.
std::optional<Resource> page_file(std::string_view path);

class PanelFiles {
public:
    explicit PanelFiles(UpdateLoop& loop);
    ~PanelFiles();

    // The answer to a request: the file, or nothing for a path that names
    // none; `error` when it could not be made (a picture file unreadable).
    struct Answer {
        std::optional<Resource> resource;
        std::string error;
    };
    using Reply = std::function<void(Answer)>;
    // Runs a reply on the server's thread.
    using Post = std::function<void(std::function<void()>)>;

    // Answers `path`: at once when it can (a page file, a picture made
    // already, the map, nothing), else once the picture is made, through
    // the post the server gave (the request waits; the loop does not).
    void fetch(std::string_view path, Reply reply);
    // The server's way back to its thread; null when it goes (replies still
    // waiting are dropped, on the calling thread).
    void set_post(Post post);

    // Starts making, on the picture thread, what a first page asks for: the
    // text fonts, the pictures of the windows open at start or shown by a
    // layout, and the bitmaps their gauges draw now, by day. Once; later
    // calls do nothing.
    void warm_up();

    // Pictures and fonts kept so far, and being made now.
    size_t kept() const { return kept_; }
    size_t making() const { return making_; }

private:
    struct Job;
    // The most bitmaps one bundle answers.
    static constexpr size_t kBundleMost = 256;
    std::optional<Job> bitmap_job(const Module& module, std::string_view id, std::string_view kind,
                                  std::string_view extension) const;
    void fetch_bundle(std::string_view rest, Reply reply);
    void prepare(Job job, Reply reply);
    void finish(const std::string& key, Answer answer);
    std::optional<Resource> map_picture();

    UpdateLoop& loop_;
    // Draws the map, on the server's thread.
    render::Renderer renderer_;
    uint64_t map_drawn_seq_ = 0;
    std::shared_ptr<const std::string> map_png_;
    // On the server's thread: what is made, and the replies waiting for
    // what is being made.
    std::map<std::string, Resource> made_;
    std::map<std::string, std::vector<Reply>> waiting_;
    std::atomic<size_t> kept_{0};
    std::atomic<size_t> making_{0};
    bool warmed_ = false;

    std::mutex post_mutex_;
    Post post_;
    // What the picture thread draws with: its own renderer, and the
    // modules' bitmaps read from their files.
    struct Workshop;
    std::unique_ptr<Workshop> workshop_;
    // Last: it goes first, finishing its job before the rest goes.
    PictureWorker worker_;
};

}  // namespace panel::serve
