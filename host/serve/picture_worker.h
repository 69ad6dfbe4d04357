// A thread of its own for the work that would stall the update loop:
// drawing and encoding the panel's pictures. Jobs run one after another, in
// the order given; the worker finishes the one it is on and drops the rest
// when it goes.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace panel::serve {

class PictureWorker {
public:
    PictureWorker();
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    void run(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace panel::serve
