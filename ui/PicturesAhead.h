#pragma once
#include <future>

namespace hoop {

// Paints the screens' pictures (icons, marks, switches) on a thread of its own, for a window's
// start: they are painted while the window and its GL context are made, instead of at their
// first upload. Each picture is painted once, by whichever thread wants its pixels first; an
// upload of one still being painted waits for it. The thread is joined when this goes. Where
// the platform has no helper threads (the browser) each picture is painted at its first upload.
class PicturesAhead {
  public:
    PicturesAhead();
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

  private:
    std::future<void> painter_;
};

}  // namespace hoop
