/*
 * Answers the live panel's HTTP file paths. fetch turns each path into either an answer it can
 * give at once (a page file, an icon, the GPS map, something already in made_) or a Job. prepare
 * hands each Job to the picture worker, whose Workshop draws or reads the file. The answer comes
 * back through post_ to the server's thread, where finish keeps it in made_ and runs every reply
 * that waited on the same key in waiting_. Keys name pictures by numbers and enum values, so a
 * single bitmap request and a bundle share entries, and set_post must be given before any made
 * picture can reach a reply.
 */
#include "host/serve/panel_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <vector>

#include "framework/numbers/windows.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/resources.h"
#include "host/serve/draw_ops.h"
#include "host/serve/page_icon.h"
#include "host/serve/web_pictures.h"
#include "host/serve/update_loop.h"

namespace panel::serve {
namespace {

// A background job's `id`: the picture as WebP rather than PNG.
constexpr uint32_t kWebp = 1;

// Largest font file the server sends.
constexpr size_t kFontBytes = 16u << 20;

// A number written one way only, without leading zeros, so that each
// picture has one name.
std::optional<uint32_t> whole_number(std::string_view text, uint32_t high) {
    // Leading zeros are refused so that each picture has a single path: "07" gives nothing, while
    // "0" and "7" are accepted.
    if (text.size() > 1 && text[0] == '0') return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow (for example "4294967296") as an error. A trailing non-digit
    // leaves `end` short of the text's end. Both give nothing, as does any value above `high`.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > high) return std::nullopt;
    return value;
}

// "NAME.png" or "NAME-night.png" (or `extension` for ".png"): NAME, and
// whether it is the night one.
std::optional<std::pair<std::string_view, bool>> png_name(std::string_view file,
                                                          std::string_view extension = ".png") {
    // Example: "mask-night.png" gives ("mask", true) and "opaque.png" gives ("opaque", false).
    // "-night.png" itself is not a night name, because its stem must be longer than the six-letter
    // suffix. With an empty extension the whole text is the name.
    if (file.size() <= extension.size() || file.substr(file.size() - extension.size()) != extension)
        return std::nullopt;
    std::string_view name = file.substr(0, file.size() - extension.size());
    bool night = name.size() > 6 && name.substr(name.size() - 6) == "-night";
    if (night) name.remove_suffix(6);
    return std::make_pair(name, night);
}

// Maps the kind word in a bitmap path to a surface kind. Any other word gives nothing, which makes
// bitmap_job refuse the request.
std::optional<render::SurfaceKind> surface_kind(std::string_view name) {
    if (name == "opaque") return render::SurfaceKind::Opaque;
    if (name == "transparent") return render::SurfaceKind::Transparent;
    if (name == "overlay") return render::SurfaceKind::Overlay;
    if (name == "mask") return render::SurfaceKind::Mask;
    return std::nullopt;
}

// Maps the font names the page may ask for to fontconfig patterns. A null result makes fetch
// answer nothing for that name.
const char* font_pattern(std::string_view name) {
    return name == "quartz.ttf"      ? "DSEG14 Classic:style=Regular"
           : name == "sans.ttf"      ? "Liberation Sans:style=Regular"
           : name == "sans-bold.ttf" ? "Liberation Sans:style=Bold"
                                     : nullptr;
}

// The same fonts cut to Latin-1 and compressed for the web (WOFF2), made by
// the build beside it (PANEL_WEB_FONT_DIR); a host built without them sends
// the TrueType files alone, which the page falls back to.
std::string web_font_file(std::string_view name) {
#ifdef PANEL_WEB_FONT_DIR
    // Only these three names are looked for in the build's directory, so no other path text can
    // reach the file system here.
    if (name == "quartz.woff2" || name == "sans.woff2" || name == "sans-bold.woff2") {
        std::string file = std::string(PANEL_WEB_FONT_DIR) + "/" + std::string(name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
#else
    (void)name;
#endif
    // The empty string means no web font, and fetch then falls back to the TrueType pattern.
    return {};
}

// Resolves a fontconfig pattern to a font file path. The result is empty when the pattern does not
// parse, nothing matches, or the match is of another family.
std::string font_file(const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr) return {};
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    FcChar8* asked = nullptr;
    // Only the family asked for: fontconfig falls back to any font at all.
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(wanted, FC_FAMILY, 0, &asked) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, asked) == 0)
        file = reinterpret_cast<const char*>(path);
    // `path` points into `found`, so it was copied into `file` before `found` is destroyed.
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return file;
}

// Wraps the encoded bytes in one shared, read-only string that every response carrying this
// picture can hold.
std::shared_ptr<const std::string> png(cairo_surface_t* image) {
    return std::make_shared<const std::string>(render::png_bytes(image));
}

}  // namespace

// One picture or font to make, named by its key.
struct PanelFiles::Job {
    // `what` decides which fields count. A bitmap uses module_file, id, kind and night. A
    // background uses window, night and id (kWebp or 0). A font uses `font` as its fontconfig
    // pattern or, when that is null, module_file as the web font's path. `key` names the result in
    // made_ and waiting_.
    enum class What { Bitmap, Background, Font } what;
    std::string key;
    std::string module_file;
    uint32_t id = 0;
    render::SurfaceKind kind = render::SurfaceKind::Opaque;
    bool night = false;
    WindowConfig window;
    const char* font = nullptr;
};

// Used only inside the job that prepare gives the worker. Its renderer and module map are
// therefore touched by the picture thread alone, and each module file is read once, on its first
// bitmap.
struct PanelFiles::Workshop {
    render::Renderer renderer;
    std::map<std::string, ModuleResources> modules;

    // Returns an Answer with no resource and no error when there is nothing to make. It returns an
    // error text when drawing or reading throws, and finish then keeps nothing, so a later request
    // tries again.
    Answer make(const Job& job) {
        try {
            switch (job.what) {
            case Job::What::Bitmap: {
                auto module = modules.find(job.module_file);
                if (module == modules.end())
                    module = modules.emplace(job.module_file, read_module_resources(job.module_file)).first;
                render::Surface image = renderer.bitmap_image(module->second, job.id, job.kind, job.night);
                // An empty surface means the module gave no picture for this id and kind.
                if (!image) return {};
                // The modules' bitmaps have 256 colours at most: a palette
                // PNG holds them exactly in a fraction of the bytes.
                std::optional<std::string> small = exact_palette_png(image.get());
                // exact_palette_png gives nothing for a picture it cannot hold exactly, and the
                // full-colour PNG is sent instead.
                return {Resource{small ? std::make_shared<const std::string>(std::move(*small)) : png(image.get()),
                                 "image/png", true},
                        {}};
            }
            case Job::What::Background: {
                cairo_surface_t* picture = renderer.window_background(job.window, job.night);
                // id carries only the format here: kWebp asks for WebP, and anything else gives
                // PNG.
                if (job.id == kWebp)
                    return {Resource{std::make_shared<const std::string>(webp_picture(picture)), "image/webp", true},
                            {}};
                return {Resource{png(picture), "image/png", true}, {}};
            }
            case Job::What::Font: {
                const bool web = job.font == nullptr;
                std::string file = web ? job.module_file : font_file(job.font);
                if (file.empty()) return {};
                // At most kFontBytes (16 << 20, that is 16 MiB) are read.
                std::vector<uint8_t> bytes = read_regular_file(file, kFontBytes, "font");
                return {Resource{std::make_shared<const std::string>(bytes.begin(), bytes.end()),
                                 web ? "font/woff2" : "font/ttf", true},
                        {}};
            }
            }
        } catch (const std::exception& e) {
            return {std::nullopt, e.what()};
        }
        return {};
    }
};

PanelFiles::PanelFiles(UpdateLoop& loop) : loop_(loop), workshop_(std::make_unique<Workshop>()) {}

PanelFiles::~PanelFiles() = default;

// The worker thread reads post_ under the same mutex in prepare's job, so it is swapped under the
// lock.
void PanelFiles::set_post(Post post) {
    {
        std::lock_guard lock(post_mutex_);
        post_ = std::move(post);
    }
    // With no post, the replies still waiting could never be run, so they are dropped without
    // being called.
    if (!post_) waiting_.clear();
}

void PanelFiles::fetch(std::string_view path, Reply reply) {
    // A query string (for example "?token=...") plays no part in naming a file.
    path = path.substr(0, path.find('?'));
    auto starts = [&](std::string_view prefix) { return path.substr(0, prefix.size()) == prefix; };
    Job job;
    // 9 is the length of "/bitmaps/". "/bitmap/" cannot match these paths, because its eighth
    // character is '/' where they have 's'.
    if (starts("/bitmaps/")) return fetch_bundle(path.substr(9), std::move(reply));
    if (starts("/bitmap/")) {
        // MODULE/ID/KIND[-night].png
        std::string_view rest = path.substr(8);
        // Example: "fuel/12/mask-night.png" gives module "fuel", id text "12" and kind text
        // "mask-night.png". Without a second slash the request is answered with nothing.
        size_t slash = rest.find('/'), second = slash == std::string_view::npos ? slash : rest.find('/', slash + 1);
        if (second == std::string_view::npos) return reply({});
        const Module* module = loop_.host().module(std::string(rest.substr(0, slash)));
        std::optional<Job> bitmap =
            module ? bitmap_job(*module, rest.substr(slash + 1, second - slash - 1), rest.substr(second + 1), ".png")
                   : std::nullopt;
        if (!bitmap) return reply({});
        job = std::move(*bitmap);
    } else if (starts("/background/")) {
        // IDENT.png or IDENT-night.png, or .webp
        auto file = png_name(path.substr(12));
        const bool webp = !file;
        if (webp) file = png_name(path.substr(12), ".webp");
        auto ident = file ? whole_number(file->first, UINT32_MAX) : std::nullopt;
        const WindowConfig* window = ident ? loop_.config().window(*ident) : nullptr;
        // A window without a background, or an ident that names no window, gets nothing.
        if (window == nullptr || window->background.empty()) return reply({});
        job = {Job::What::Background,
               "background/" + std::to_string(*ident) + (file->second ? "/night" : "") + (webp ? "/webp" : ""),
               {},
               webp ? kWebp : 0,
               render::SurfaceKind::Opaque,
               file->second,
               *window,
               nullptr};
    } else if (starts("/fonts/")) {
        // A web font built beside the host is preferred, and its path travels in module_file with
        // a null pattern.
        if (std::string web = web_font_file(path.substr(7)); !web.empty()) {
            job = {Job::What::Font, "fonts/" + std::string(path.substr(7)), web, 0, render::SurfaceKind::Opaque, false,
                   {}, nullptr};
            if (auto it = made_.find(job.key); it != made_.end()) return reply({it->second, {}});
            return prepare(std::move(job), std::move(reply));
        }
        // Otherwise the TrueType file is found through fontconfig when the job runs, not now.
        const char* pattern = font_pattern(path.substr(7));
        if (pattern == nullptr) return reply({});
        job = {Job::What::Font, "fonts/" + std::string(path.substr(7)), {}, 0, render::SurfaceKind::Opaque, false, {},
               pattern};
    } else if (starts("/map/")) {
        // "/map/SEQ.png": SEQ must be a whole number, but its value is not used, so every valid
        // SEQ answers with the current map.
        std::string_view seq = path.substr(5);
        // At least five characters are needed: one digit and ".png".
        if (seq.size() < 5 || seq.substr(seq.size() - 4) != ".png" ||
            !whole_number(seq.substr(0, seq.size() - 4), UINT32_MAX))
            return reply({});
        return reply({map_picture(), {}});
    } else if (path == "/favicon.ico" || path == "/icon-192.png" || path == "/icon-512.png") {
        // Drawn once, on the server's thread: a few milliseconds.
        const std::string key = "page" + std::string(path);
        // Icons are drawn on this thread at the first request and kept in made_, never through the
        // worker.
        if (auto it = made_.find(key); it == made_.end()) {
            const bool ico = path == "/favicon.ico";
            auto body = std::make_shared<const std::string>(ico ? favicon_ico() : icon_png(path == "/icon-192.png" ? 192 : 512));
            made_.emplace(key, Resource{body, ico ? "image/vnd.microsoft.icon" : "image/png", true});
        }
        return reply({made_.at(key), {}});
    } else {
        // Only top-level names reach page_file: any second '/' answers nothing.
        if (path.find('/', 1) != std::string_view::npos) return reply({});
        std::string name = path == "/" ? "index.html" : std::string(path.substr(1));
        // Page files are kept under "page/NAME". A name page_file does not know is neither kept
        // nor retried differently; it just answers nothing.
        if (auto it = made_.find("page/" + name); it != made_.end()) return reply({it->second, {}});
        std::optional<Resource> file = page_file(name);
        if (file) made_.emplace("page/" + name, *file);
        return reply({std::move(file), {}});
    }
    // This tail is shared by bitmaps, backgrounds and TrueType fonts: a kept result is answered at
    // once, and anything else is queued.
    if (auto it = made_.find(job.key); it != made_.end()) return reply({it->second, {}});
    prepare(std::move(job), std::move(reply));
}

// Builds the job for one bitmap, or nothing when the id is out of range, the kind is unknown, or
// the module has no such bitmap.
std::optional<PanelFiles::Job> PanelFiles::bitmap_job(const Module& module, std::string_view id_text,
                                                      std::string_view kind_text, std::string_view extension) const {
    auto id = whole_number(id_text, static_cast<uint32_t>(limits::kBitmapIdMax));
    auto file = png_name(kind_text, extension);
    // When png_name gives nothing, the empty kind fails surface_kind. Later reads of `file`
    // therefore happen only when it holds a value.
    std::optional<render::SurfaceKind> kind = surface_kind(file ? file->first : std::string_view());
    if (!id || !kind || module.resources().bitmap(*id) == nullptr) return std::nullopt;
    // The key uses the kind's enum number and no extension. As a result "/bitmap/m/12/opaque.png"
    // and a bundle item "12-opaque" share one kept PNG.
    return Job{Job::What::Bitmap,
               "bitmap/" + module.name() + "/" + std::to_string(*id) + "/" + std::to_string(static_cast<int>(*kind)) +
                   (file->second ? "/night" : ""),
               module.path(),
               *id,
               *kind,
               file->second,
               {},
               nullptr};
}

// MODULE/ID-KIND[-night],ID-KIND[-night],....bin: many of a module's bitmaps
// in one answer, so that a page's first frame costs a request per module
// rather than one per bitmap. Each bitmap comes as its four-byte length
// (big-endian) and its PNG, in the order asked; one that cannot be had (no
// such bitmap, its file unreadable) as a length of zero.
void PanelFiles::fetch_bundle(std::string_view rest, Reply reply) {
    // `rest` is "MODULE/LIST.bin". The size check needs four characters after the slash for
    // ".bin". An empty LIST then yields one empty item, which has no dash and is refused.
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos || rest.size() < slash + 5 || rest.substr(rest.size() - 4) != ".bin")
        return reply({});
    const Module* module = loop_.host().module(std::string(rest.substr(0, slash)));
    if (module == nullptr) return reply({});
    std::string_view list = rest.substr(slash + 1, rest.size() - slash - 5);
    std::vector<std::optional<Job>> jobs;
    // Running to `at == list.size()` means that a trailing comma yields an empty item, which is
    // refused. Example: "12-opaque,7-mask-night" gives id 12 opaque and id 7 night mask.
    for (size_t at = 0; at <= list.size();) {
        size_t comma = std::min(list.find(',', at), list.size());
        std::string_view item = list.substr(at, comma - at);
        const size_t dash = item.find('-');
        // An item without a dash, or a 257th item (kBundleMost is 256), refuses the whole bundle.
        if (dash == std::string_view::npos || jobs.size() == kBundleMost) return reply({});
        // An item with a bad id or kind is not refused. It becomes an empty job and, later, a zero
        // length.
        jobs.push_back(bitmap_job(*module, item.substr(0, dash), item.substr(dash + 1), ""));
        at = comma + 1;
    }
    struct Gathering {
        std::vector<std::shared_ptr<const std::string>> parts;
        size_t waiting = 0;
        Reply reply;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->parts.resize(jobs.size());
    // The one extra count belongs to this call and is released at the end. Without it, a bundle
    // whose parts are all kept or empty would reply inside the loop before every part was looked
    // at.
    gathering->waiting = jobs.size() + 1;
    gathering->reply = std::move(reply);
    // The last call builds the body. Example: a 100-byte PNG and a missing bitmap give 00 00 00
    // 64, the 100 bytes, then 00 00 00 00.
    auto done = [gathering] {
        if (--gathering->waiting > 0) return;
        auto body = std::make_shared<std::string>();
        for (const auto& part : gathering->parts) {
            put_be32(*body, part ? static_cast<uint32_t>(part->size()) : 0);
            if (part) body->append(*part);
        }
        gathering->reply({Resource{std::move(body), "application/octet-stream", true}, {}});
    };
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i]) {
            done();
            continue;
        }
        // Each part is stored at its own index, so the order asked for holds whatever order the
        // jobs finish in. A failed job leaves its slot null, which becomes a zero length.
        auto keep = [gathering, i, done](const Answer& answer) {
            if (answer.resource) gathering->parts[i] = answer.resource->body;
            done();
        };
        // prepare merges this with any request already waiting for the same key, so a bitmap
        // shared by a bundle and a single request is made once.
        if (auto it = made_.find(jobs[i]->key); it != made_.end())
            keep({it->second, {}});
        else
            prepare(std::move(*jobs[i]), keep);
    }
    done();
}

// Only the first reply for a key starts a job; later ones wait in the same list. making_ counts
// the jobs started.
void PanelFiles::prepare(Job job, Reply reply) {
    auto [waiting, first] = waiting_.try_emplace(job.key);
    waiting->second.push_back(std::move(reply));
    if (!first) return;
    ++making_;
    // Runs make on the picture thread, then posts finish back under post_mutex_. With no post set,
    // the answer is discarded and finish does not run.
    worker_.run([this, job = std::move(job)] {
        Answer answer = workshop_->make(job);
        std::lock_guard lock(post_mutex_);
        if (post_) post_([this, key = job.key, answer = std::move(answer)] { finish(key, answer); });
    });
}

// Runs on the server's thread. Only a made resource is kept, so an error or a missing picture is
// tried afresh by the next fetch.
void PanelFiles::finish(const std::string& key, Answer answer) {
    if (answer.resource) {
        made_.emplace(key, *answer.resource);
        kept_ = made_.size();
    }
    --making_;
    auto waiting = waiting_.find(key);
    if (waiting == waiting_.end()) return;
    // The replies are moved out and the entry erased before any reply runs. A reply that fetches
    // the same key again therefore starts a new entry instead of changing the list being walked.
    std::vector<Reply> replies = std::move(waiting->second);
    waiting_.erase(waiting);
    for (Reply& reply : replies) reply(answer);
}

void PanelFiles::warm_up() {
    // Without a post, made pictures could not come back, so warming waits until set_post has been
    // given one.
    if (warmed_ || !post_) return;
    warmed_ = true;
    const PanelConfig& config = loop_.config();
    PanelHost& host = loop_.host();
    // A window counts when it is open now or appears in any layout.
    auto shown = [&](const WindowConfig& w) {
        if (host.window_open(w.ident)) return true;
        for (const LayoutConfig& l : config.layouts)
            for (const LayoutWindow& lw : l.windows)
                if (lw.ident == w.ident) return true;
        return false;
    };
    std::vector<std::string> paths;
    auto add = [&](std::string path) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    };
    // The fonts first (small, and a page asks for them before anything
    // else), then the bitmaps as a page asks: each operation's own, and a
    // strip's frame or a sprite's mask and overlay after it.
    for (const char* font : {"/fonts/quartz.woff2", "/fonts/sans.woff2", "/fonts/sans-bold.woff2"})
        if (!web_font_file(std::string_view(font).substr(7)).empty()) add(font);
    for (const WindowConfig& w : config.windows) {
        if (!shown(w)) continue;
        for (const GaugePlacement& p : w.gauges) {
            const GaugeState* gauge = host.gauge(p.gauge);
            if (gauge == nullptr) continue;
            // The module's name is the part of the gauge's name before '!'.
            const std::string module = p.gauge.substr(0, p.gauge.find('!'));
            // Only the bitmaps the gauge draws at this moment are added, and only by day (no
            // "-night").
            for (const DrawBitmap& b : draw_bitmaps(*gauge))
                add("/bitmap/" + module + "/" + std::to_string(b.id) + "/" + b.kind + ".png");
        }
    }
    for (const WindowConfig& w : config.windows)
        if (shown(w) && !w.background.empty()) add("/background/" + std::to_string(w.ident) + ".webp");
    // Each path goes through fetch with a reply that does nothing. The results only fill made_,
    // and duplicates were removed by `add`.
    for (const std::string& path : paths) fetch(path, [](const Answer&) {});
}

// The map is drawn on the server's thread with renderer_, not the workshop's. It is marked as not
// immutable, because it changes as the position does.
std::optional<Resource> PanelFiles::map_picture() {
    const WindowConfig* window = loop_.config().window(::sim::kWindowGps);
    if (window == nullptr) return std::nullopt;
    // Drawn once for each position the frames announce, whoever asks.
    if (map_drawn_seq_ != loop_.map_seq() || !map_png_) {
        // A palette picture: a fraction of the full-colour one, twice a
        // second; the full-colour one should the reduction fail.
        render::Surface map = renderer_.gps_map_image(loop_.host(), *window);
        try {
            // palette_png reports failure by throwing runtime_error, and the full-colour PNG is
            // kept instead.
            map_png_ = std::make_shared<const std::string>(palette_png(map.get()));
        } catch (const std::runtime_error&) {
            map_png_ = png(map.get());
        }
        map_drawn_seq_ = loop_.map_seq();
    }
    return Resource{map_png_, "image/png", false};
}

}  // namespace panel::serve
