/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into engine input and a
 * summary of window events. Create sets hints and attributes first, then opens the window, then
 * the context. PumpEvents drains the queue and folds mouse and touch into a single finger.
 * Positions go from window points through drawable pixels to the view, the rectangle that FitView
 * computes and Impl keeps. That rectangle is worked out again on each pump, on each read of
 * viewport() and on a fullscreen change.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/BrowserPage.h"
#include "platform/DriverModules.h"
#include "platform/WindowIcon.h"
#include "platform/WindowInternals.h"

#ifdef __EMSCRIPTEN__
// The browser's Back button, from the page: the phone's back key, which the game takes as Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void hooprun_press_back() {
    // Queued rather than acted on here, so that PumpEvents meets it as an ordinary key press and
    // reports it as back.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
}
#endif

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above, while Clang answers through __has_feature. That test sits in
// an #if of its own because a compiler without it could not parse the call.
#define HOOPRUN_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOOPRUN_LEAK_CHECKED 1
#endif
#endif
#ifdef HOOPRUN_LEAK_CHECKED
// SDL opens a D-Bus connection as its video starts; when no display can be opened it returns
// without closing it, and the leak checker reports libdbus's read buffer at exit. Not ours to mend.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
// Said quietly: a run's standard error stays its own.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace engine {

// Owns the SDL window, the context and one start of the video subsystem, along with the pointer
// state that PumpEvents carries from one call to the next.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Width over height. The view is never wider than viewAspect nor, beyond pixel rounding,
    // narrower than narrowestAspect.
    float viewAspect = 9.0f / 16.0f;
    float narrowestAspect = 9.0f / 16.0f;
    bool focused = true;
    // Held by the left mouse button only; a touch is tracked by touchActive instead.
    bool fingerDown = false;
    // The touch being followed; it means something only while touchActive is set.
    SDL_FingerID finger = 0;
    bool touchActive = false;
    // The last position given to Input, in view coordinates, so that LiftFinger can release where
    // the finger was.
    glm::vec2 lastFinger{0.0f};
    bool hasIcon = false;
    // Left, bottom, width and height in drawable pixels.
    glm::ivec4 viewport{0};
    // Not owned; null while nothing is attached.
    WindowEventHook* hook = nullptr;

    void SetFinger(Input& input, bool down, glm::vec2 position) {
        lastFinger = position;
        input.SetFinger(down, position);
    }

    // Ends a press when focus goes, since its release may never reach this window. With neither
    // mouse nor touch held it sends nothing.
    void LiftFinger(Input& input) {
        if (!fingerDown && !touchActive) return;
        fingerDown = touchActive = false;
        input.SetFinger(false, lastFinger);
    }

    // The context goes before its window and the video subsystem last. The null checks serve a
    // Create that failed part of the way.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // At least 1 by 1, so that the aspect and scale divisions never meet a zero.
    glm::ivec2 DrawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {std::max(w, 1), std::max(h, 1)};
    }

    void UpdateViewport() { viewport = Window::FitView(DrawableSize(), viewAspect, narrowestAspect); }

    glm::vec2 ToView(float x, float y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        return Window::WindowToView({x, y}, {ww, wh}, DrawableSize(), viewport);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string* error, Failure* failure) {
    if (failure) *failure = Failure::None;
    // Runs while impl is still alive, so SDL's error text is read before the destructor makes
    // further SDL calls.
    auto fail = [&](const char* what, Failure kind) -> std::unique_ptr<Window> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        if (failure) *failure = kind;
        return nullptr;
    };
    // The final 0 leaves a value already present in the environment as it is.
    if (!config.appId.empty()) {
        // SDL names the window to the desktop from these (Wayland's app id, X11's class).
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", config.appId.c_str(), 0);
        setenv("SDL_VIDEO_X11_WMCLASS", config.appId.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, config.title.c_str());
    // SDL would otherwise make mouse events from touches and touches from the mouse, and
    // PumpEvents would see one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video", Failure::Video);
    // Made only after the video subsystem has started, because its destructor quits that
    // subsystem. From here on a failed return cleans up by itself.
    auto impl = std::make_unique<Impl>();
    impl->viewAspect = config.viewAspect > 0.0f ? config.viewAspect : 9.0f / 16.0f;
    // Capped at viewAspect. When it is not given the two are equal, and the view keeps one fixed
    // shape.
    impl->narrowestAspect =
        config.narrowestAspect > 0.0f ? std::min(config.narrowestAspect, impl->viewAspect) : impl->viewAspect;

#ifdef __EMSCRIPTEN__
    // WebGL2 is OpenGL ES 3.0. The stores live in memory until written through to IndexedDB:
    // every save is.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    PreferenceStore::SetWrittenHook(hooprun_page_flush_stores);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The frame is drawn off screen with its own depth buffer; the window needs only colour.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(config.width, 1), std::max(config.height, 1), flags);
    if (!impl->window) return fail("window", Failure::Window);
    // A missing icon does not fail Create; the outcome is only remembered for hasIcon().
    impl->hasIcon = SetWindowIcon(impl->window, config.iconPath);
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return fail("OpenGL 3.3 context", Failure::Context);
    KeepDriverModulesLoaded();
    // The swap interval belongs to the current context, so this must come before it is set.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // Adaptive vsync first, then plain; some drivers (offscreen) have neither.
    if (config.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    impl->UpdateViewport();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// Handles whatever is queued without waiting for more. The flags in the result cover this call
// only, while focus and finger state stay in Impl.
WindowEvents Window::PumpEvents(Input& input) {
    WindowEvents events;
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The hook sees the event first, so that its answers below already take this event into
        // account.
        if (m.hook) m.hook->Process(e);
        // A press on the developer panel, and keys typed into it, stay the panel's.
        const bool panelPress = m.hook && m.hook->wantsMouse();
        const bool panelKeys = m.hook && m.hook->wantsKeyboard();
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                m.focused = false;
                events.focusLost = true;
                m.LiftFinger(input);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                m.focused = true;
                events.focusGained = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Minimising often brings a focus loss as well. The flag makes the pair
                        // count once, even when the second arrives in a later pump.
                        if (m.focused) events.focusLost = true;
                        m.focused = false;
                        m.LiftFinger(input);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        if (!m.focused) events.focusGained = true;
                        m.focused = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        events.resized = true;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        events.quit = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped so that a held key counts once.
                if (e.key.repeat || panelKeys) break;
                if (e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen());
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) events.back = true;
                // Key codes from space up to just below delete (127) are printable ASCII, so the
                // cast is exact. They name the key without shift: the A key gives 'a'.
                if (e.key.keysym.sym >= SDLK_SPACE && e.key.keysym.sym < SDLK_DELETE)
                    events.keys += static_cast<char>(e.key.keysym.sym);
                // The right arrow reads as a full stop, so a reader of events.keys needs to handle
                // only one of them.
                if (e.key.keysym.sym == SDLK_RIGHT) events.keys += '.';
                break;
            case SDL_MOUSEBUTTONDOWN:
                // While a touch is followed the mouse is ignored, so the two never move the finger
                // in turn.
                if (e.button.button == SDL_BUTTON_LEFT && !m.touchActive && !panelPress) {
                    m.fingerDown = true;
                    m.SetFinger(input, true,
                                m.ToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without a press is hovering and gives no input.
                if (m.fingerDown && !m.touchActive)
                    m.SetFinger(input, true,
                                m.ToView(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // The panel is not asked here: a press that began in the game must end even when
                // it is released over the panel.
                if (e.button.button == SDL_BUTTON_LEFT && m.fingerDown && !m.touchActive) {
                    m.fingerDown = false;
                    m.SetFinger(input, false,
                                m.ToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (m.hook && m.hook->wantsTouch()) break;
                // Only the first touch is followed. Further fingers are ignored until it lifts,
                // and then a new touch can take over.
                const bool first = !m.touchActive && e.type == SDL_FINGERDOWN;
                if (!first && !(m.touchActive && e.tfinger.fingerId == m.finger)) break;
                int ww = 1, wh = 1;
                SDL_GetWindowSize(m.window, &ww, &wh);
                // Touch positions are shares of the window from 0 to 1, scaled here to the points
                // ToView expects: 0.5 across a window 400 wide is 200.
                const glm::vec2 pos =
                    m.ToView(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                if (first) {
                    m.touchActive = true;
                    m.finger = e.tfinger.fingerId;
                }
                // A motion event counts as down too, so only the lift ends the press.
                const bool down = e.type != SDL_FINGERUP;
                if (!down) m.touchActive = false;
                m.SetFinger(input, down, pos);
                break;
            }
            default:
                break;
        }
    }
    // A viewport that differs from the stored one is reported as a resize even when no window
    // event announced it.
    const glm::ivec4 before = m.viewport;
    m.UpdateViewport();
    if (before != m.viewport) events.resized = true;
    // The size of the view, not of the window, to match the positions handed to SetFinger.
    input.SetScreenSize(glm::vec2(m.viewport.z, m.viewport.w));
    return events;
}

void Window::WaitForEvent(std::chrono::milliseconds timeout) {
#ifdef __EMSCRIPTEN__
    // The page calls each frame when the browser draws: waiting here would only stall it.
    (void)timeout;
#else
    // The null leaves the event in the queue for the next PumpEvents. A timeout of zero or less
    // returns at once.
    if (timeout.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
#endif
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

glm::ivec2 Window::drawableSize() const {
    return impl_->DrawableSize();
}

// Worked out afresh, so the answer holds between pumps as well.
glm::ivec4 Window::viewport() const {
    impl_->UpdateViewport();
    return impl_->viewport;
}

bool Window::focused() const {
    return impl_->focused;
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::vsync() const {
#ifdef __EMSCRIPTEN__
    return true;  // the browser's animation frames follow the display
#else
    // Adaptive vsync reads as -1, so anything but zero counts.
    return SDL_GL_GetSwapInterval() != 0;
#endif
}

bool Window::hasIcon() const {
    return impl_->hasIcon;
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl_->UpdateViewport();
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

// The largest centred rectangle of the given aspect. Full width is tried first, and full height
// when that is too tall. At 9:16, a 1920 by 1080 drawable would need a height of 3413, so the
// height becomes 1080, the width 608 and the left edge 656.
glm::ivec4 Window::FitView(glm::ivec2 drawable, float aspect) {
    drawable = glm::max(drawable, glm::ivec2(1));
    // Written as a negation so that NaN also takes the default.
    if (!(aspect > 0.0f)) aspect = 9.0f / 16.0f;
    int w = drawable.x, h = static_cast<int>(std::lround(static_cast<float>(drawable.x) / aspect));
    if (h > drawable.y) {
        h = drawable.y;
        w = static_cast<int>(std::lround(static_cast<float>(drawable.y) * aspect));
    }
    // An extreme aspect could round a side to 0; the clamp keeps both within the drawable.
    w = std::clamp(w, 1, drawable.x);
    h = std::clamp(h, 1, drawable.y);
    return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

// A drawable whose shape lies between the limits is filled whole; beyond them the nearer limit is
// fitted. With a narrowest of 0.45, 1080 by 2700 (0.4) gives a view 2400 high with 150 free below
// and above.
glm::ivec4 Window::FitView(glm::ivec2 drawable, float widest, float narrowest) {
    drawable = glm::max(drawable, glm::ivec2(1));
    const float shape = static_cast<float>(drawable.x) / static_cast<float>(drawable.y);
    if (shape > widest) return FitView(drawable, widest);
    if (shape < narrowest) return FitView(drawable, narrowest);
    return {0, 0, drawable.x, drawable.y};
}

// Window points count y down from the top; view positions count pixels up from the view's lower
// left corner. In a 400 by 800 window with an 800 by 1600 drawable, (100, 200) becomes pixel (200,
// 1200), and in a view starting at y 100 it is (200, 1100). Points in the bars are clamped to the
// view's edge.
glm::vec2 Window::WindowToView(glm::vec2 point, glm::ivec2 windowSize, glm::ivec2 drawable,
                               const glm::ivec4& view) {
    const glm::vec2 win = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 d(drawable);
    const glm::vec2 px(point.x * d.x / win.x, d.y - point.y * d.y / win.y);
    const glm::vec2 v = px - glm::vec2(view.x, view.y);
    return glm::clamp(v, glm::vec2(0.0f), glm::vec2(view.z, view.w));
}

SDL_Window* WindowInternals::Handle(Window& window) {
    return window.impl_->window;
}

SDL_GLContext WindowInternals::Context(Window& window) {
    return window.impl_->context;
}

// Kept as a bare pointer that PumpEvents calls, so a hook must be detached before it is destroyed.
void WindowInternals::SetEventHook(Window& window, WindowEventHook* hook) {
    window.impl_->hook = hook;
}

std::string Window::videoDriver() const {
    // SDL gives null when no video driver is running.
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace engine
