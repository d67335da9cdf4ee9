#pragma once
#include <thread>

namespace hoop {

// Paints the screens' pictures (icons, marks, switches) on a thread of its own, for a window's
// start: they are painted while the window and its GL context are made, instead of at their
// first upload. Each picture is painted once, by whichever thread wants its pixels first; an
// upload of one still being painted waits for it. The thread is joined when this goes.
class PicturesAhead {
  public:
    PicturesAhead();
    ~PicturesAhead() = default;
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

  private:
    std::jthread painter_;
};

}  // namespace hoop
