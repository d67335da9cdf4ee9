/*
 * Draws a scene's developer panel with Dear ImGui inside the game view and feeds it the window's
 * input. Create starts the ImGui back ends and hooks Impl into the window's events; Process then
 * records pointer and finger state as events arrive. Draw starts a frame, maps the pointer from
 * window points to frame pixels, and builds the opener and the panel from the DevPanel's controls.
 * Each draw also notes the rectangles it covered, which decide whether the next finger to land
 * belongs to the panel.
 */
#include "engine/platform/DevOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_stdlib.h>

#include "engine/dev/DevPanel.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "platform/WindowInternals.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kGlslVersion = "#version 300 es";
#else
constexpr const char* kGlslVersion = "#version 330 core";
#endif

ImVec4 ToImGui(const glm::vec4& c) {
    return {c.r, c.g, c.b, c.a};
}

std::string HexText(const float rgb[3]) {
    auto byte = [](float v) {
        // Channels are clamped and rounded to the nearest byte, so 0.5 gives 127.5, which becomes
        // 128 and prints as 80; clamping keeps each channel at two digits.
        return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    // Exactly enough for the hash sign, six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(rgb[0]), byte(rgb[1]), byte(rgb[2]));
    return text;
}

constexpr ImGuiWindowFlags kOpenerFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                                          ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoFocusOnAppearing;

// The colour square beside a control; a click on a colour text's square opens a picker whose
// choice is confirmed as "#RRGGBB" text, as if typed.
void DrawSwatch(DevControl& control) {
    if (!control.swatch()) return;
    ImGui::SameLine();
    const glm::vec4 color = *control.swatch();
    const bool clicked = ImGui::ColorButton("##swatch", ToImGui(color), ImGuiColorEditFlags_NoAlpha);
    // Other kinds show the square as a plain sample, and a click on it does nothing.
    if (control.kind() != DevControlKind::ColorText) return;
    if (clicked) ImGui::OpenPopup("picker");
    if (ImGui::BeginPopup("picker")) {
        float rgb[3] = {color.r, color.g, color.b};
        // The picker reports true in each frame the colour changes, so the control follows a drag
        // as it goes, without waiting for the popup to close.
        if (ImGui::ColorPicker3("##pick", rgb, ImGuiColorEditFlags_NoAlpha)) control.SetText(HexText(rgb));
        ImGui::EndPopup();
    }
}

void DrawDropdown(DevControl& control) {
    const auto& options = control.options();
    // With no options there is nothing to index, so selected() is not consulted and the preview
    // stays blank.
    const char* current =
        options.empty() ? "" : options[static_cast<std::size_t>(control.selected())].c_str();
    if (!ImGui::BeginCombo(control.label().c_str(), current)) return;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const bool chosen = i == control.selected();
        if (ImGui::Selectable(options[static_cast<std::size_t>(i)].c_str(), chosen)) control.Select(i);
        if (chosen) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
}

// Widgets edit a local copy of the control's value, and the control is told through its setter
// only in a frame where ImGui reports a change or confirmation. The next frame reads the value
// afresh, so whatever the control made of the input is what shows.
void DrawControl(DevControl& control) {
    if (control.sameLine()) ImGui::SameLine();
    const char* label = control.label().c_str();
    switch (control.kind()) {
        case DevControlKind::Heading:
            ImGui::Spacing();
            ImGui::Separator();
            ImGui::TextUnformatted(label);
            break;
        case DevControlKind::Toggle: {
            bool on = control.on();
            if (ImGui::Checkbox(label, &on)) control.SetOn(on);
            break;
        }
        case DevControlKind::ColorText:
        case DevControlKind::TextField: {
            // Confirmed with Enter; the control keeps the last confirmed text.
            std::string text = control.text();
            ImGui::SetNextItemWidth(ImGui::GetFontSize() * 7.0f);
            if (ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue)) control.SetText(text);
            DrawSwatch(control);
            break;
        }
        case DevControlKind::Slider: {
            float value = control.value();
            if (control.sameLine()) ImGui::SetNextItemWidth(ImGui::GetFontSize() * 10.0f);
            if (ImGui::SliderFloat(label, &value, control.min(), control.max(), "%.2f"))
                control.SetValue(value);
            DrawSwatch(control);
            break;
        }
        case DevControlKind::Dropdown:
            DrawDropdown(control);
            break;
        case DevControlKind::Button:
            if (ImGui::Button(label)) control.Press();
            break;
    }
}

}  // namespace

// The overlay's state and the window's event hook in one object. The window pointer is set only
// once both back ends run, so a null one means that no hook was installed.
struct DevOverlay::Impl : WindowEventHook {
    Window* window = nullptr;
    ImGuiContext* context = nullptr;
    bool sdlReady = false;
    bool glReady = false;
    // The pointer as the window's own events last placed it (window points): the back end asks
    // SDL for it only while the window has focus, which offscreen windows never get.
    bool pointerKnown = false;
    ImVec2 pointer{0.0f, 0.0f};
    // A finger that landed on the panel is its pointer, held until lifted; a tap that went down
    // and up between two frames still shows as one frame's press.
    std::optional<SDL_FingerID> finger;
    bool fingerHeld = false;
    bool pressLatched = false;
    bool lastTouchTaken = false;
    // Where the panel's windows were drawn, in the frame's pixels: a finger landing there is theirs.
    std::vector<ImVec4> covered;

    ~Impl() override {
        // The hook goes first, so that the window cannot call into an object being torn down. The
        // back ends then shut down in reverse order of starting, before the context they keep
        // their data in; the two flags let a half-finished start be undone.
        if (window) WindowInternals::SetEventHook(*window, nullptr);
        if (!context) return;
        ImGui::SetCurrentContext(context);
        if (glReady) ImGui_ImplOpenGL3_Shutdown();
        if (sdlReady) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
    }

    // A window point (screen points) in the frame's pixels, as MapToFrame maps the mouse.
    ImVec2 ToFrame(ImVec2 point) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(WindowInternals::Handle(*window), &ww, &wh);
        const glm::ivec2 drawable = window->drawableSize();
        const glm::ivec4 view = window->viewport();
        const float sx = static_cast<float>(drawable.x) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(drawable.y) / static_cast<float>(std::max(wh, 1));
        // The viewport counts y from the bottom while pointers count from the top. In a drawable
        // 1000 high, a view at y 150 and 800 high has its top edge 50 pixels down.
        const float top = static_cast<float>(drawable.y - view.y - view.w);
        return ImVec2(point.x * sx - static_cast<float>(view.x), point.y * sy - top);
    }

    bool Covers(ImVec2 framePoint) const {
        // Right and bottom edges are exclusive. The rectangles come from the latest drawn panel,
        // so before the first one no finger is taken.
        for (const ImVec4& r : covered)
            if (framePoint.x >= r.x && framePoint.y >= r.y && framePoint.x < r.x + r.z &&
                framePoint.y < r.y + r.w)
                return true;
        return false;
    }

    void ProcessTouch(const SDL_TouchFingerEvent& touch, Uint32 type) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(WindowInternals::Handle(*window), &ww, &wh);
        // SDL gives finger positions as fractions of the window, so they are scaled to window
        // points, the unit of the mouse events.
        const ImVec2 point(touch.x * static_cast<float>(ww), touch.y * static_cast<float>(wh));
        lastTouchTaken = false;
        // Ownership is decided at landing: a finger that came down elsewhere does not become the
        // panel's by sliding onto it, and a second finger is ignored while one is held.
        if (type == SDL_FINGERDOWN && !finger && Covers(ToFrame(point))) {
            finger = touch.fingerId;
            fingerHeld = pressLatched = true;
        }
        // Other fingers leave here with lastTouchTaken still false, so wantsTouch reports them as
        // not the panel's.
        if (!finger || *finger != touch.fingerId) return;
        lastTouchTaken = true;
        pointer = point;
        pointerKnown = true;
        if (type == SDL_FINGERUP) {
            // pressLatched is left set on purpose, since MapToFrame has yet to show a quick tap as
            // a press.
            finger.reset();
            fingerHeld = false;
        }
    }

    void Process(const SDL_Event& event) override {
        ImGui::SetCurrentContext(context);
        if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP) {
            // Fingers are kept from the SDL back end and reach ImGui through MapToFrame as the
            // left mouse button.
            ProcessTouch(event.tfinger, event.type);
            return;
        }
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_MOUSEMOTION) {
            pointer = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            pointerKnown = true;
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            pointer = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            pointerKnown = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
            // Forgetting the position stops MapToFrame from placing the pointer where it was last
            // seen.
            pointerKnown = false;
        }
    }
    bool wantsMouse() const override {
        ImGui::SetCurrentContext(context);
        return ImGui::GetIO().WantCaptureMouse;
    }
    // The answer concerns the latest finger event alone, so it has to be read after Process has
    // handled that event and before the next.
    bool wantsTouch() const override { return lastTouchTaken; }
    bool wantsKeyboard() const override {
        ImGui::SetCurrentContext(context);
        return ImGui::GetIO().WantCaptureKeyboard;
    }

    // The SDL back end measures the whole window; the panel lives in the game view's frame.
    void MapToFrame(glm::ivec2 size) {
        ImGuiIO& io = ImGui::GetIO();
        // The window's size in points is saved before being overwritten, because the pointer's
        // scale below depends on it.
        const ImVec2 windowSize = io.DisplaySize;
        io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        // ImGui marks a missing mouse with -FLT_MAX. The recorded pointer fills that gap, and it
        // also overrides the back end's mouse while a finger is held or a tap is waiting.
        if ((io.MousePos.x == -FLT_MAX || finger || pressLatched) && pointerKnown) io.MousePos = pointer;
        if (fingerHeld || pressLatched) io.MouseDown[0] = true;
        pressLatched = false;
        if (io.MousePos.x == -FLT_MAX || windowSize.x <= 0.0f || windowSize.y <= 0.0f) return;
        const glm::ivec2 drawable = window->drawableSize();
        const glm::ivec4 view = window->viewport();
        const float sx = static_cast<float>(drawable.x) / windowSize.x;
        const float sy = static_cast<float>(drawable.y) / windowSize.y;
        const float top = static_cast<float>(drawable.y - view.y - view.w);
        // With a window 400 points wide, a drawable of 800 pixels and a view starting at x 100, a
        // pointer at 150 lands on 150 * 2 - 100 = 200 in the frame.
        io.MousePos = ImVec2(io.MousePos.x * sx - static_cast<float>(view.x), io.MousePos.y * sy - top);
    }

    // Must be called between Begin and End, as ImGui's position and size queries refer to the
    // current window.
    void NoteCovered() {
        const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        covered.emplace_back(at.x, at.y, size.x, size.y);
    }

    void DrawPanel(DevPanel& panel, glm::ivec2 size) {
        const float margin = 8.0f;
        covered.clear();
        if (panel.openerShown()) {
            ImGui::SetNextWindowPos(ImVec2(margin, margin));
            ImGui::Begin("##opener", nullptr, kOpenerFlags);
            if (ImGui::SmallButton(panel.openerLabel().c_str())) panel.PressOpener();
            NoteCovered();
            ImGui::End();
        }
        if (!panel.panelShown()) return;
        // Placed and sized on appearing only, so the user can move or resize the panel while it is
        // open. For a 400 by 800 frame it starts 32 pixels down, below the frame's top margin, and
        // measures 384 by 640.
        ImGui::SetNextWindowPos(ImVec2(margin, 4.0f * margin), ImGuiCond_Appearing);
        ImGui::SetNextWindowSize(
            ImVec2(static_cast<float>(size.x) - 2.0f * margin, static_cast<float>(size.y) * 0.8f),
            ImGuiCond_Appearing);
        bool open = true;
        if (ImGui::Begin(panel.title().c_str(), &open,
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse)) {
            int id = 0;
            for (const auto& control : panel.controls()) {
                // The control's place in the list scopes its ImGui ids; without it, equal labels
                // and the shared swatch and picker names would collide between controls.
                ImGui::PushID(id++);
                DrawControl(*control);
                ImGui::PopID();
            }
        }
        NoteCovered();
        // ImGui needs End even when Begin returned false, so this stays outside the condition.
        ImGui::End();
        // Closing waits until the window is ended and the loop over the controls is done.
        if (!open) panel.Close();
    }
};

DevOverlay::DevOverlay(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DevOverlay::~DevOverlay() = default;

std::unique_ptr<DevOverlay> DevOverlay::Create(Window& window, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(impl->context);
    ImGuiIO& io = ImGui::GetIO();
    // ImGui would otherwise write its settings and log files to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    impl->sdlReady =
        ImGui_ImplSDL2_InitForOpenGL(WindowInternals::Handle(window), WindowInternals::Context(window));
    impl->glReady = impl->sdlReady && ImGui_ImplOpenGL3_Init(kGlslVersion);
    // Returning destroys impl, which shuts down whatever did start and frees the context.
    if (!impl->glReady) {
        if (error) *error = "the developer panel's ImGui back ends did not start";
        return nullptr;
    }
    impl->window = &window;
    // The window gets a bare pointer, valid because Impl stays at the same address when its owner
    // is moved, and its destructor clears the hook.
    WindowInternals::SetEventHook(window, impl.get());
    return std::unique_ptr<DevOverlay>(new DevOverlay(std::move(impl)));
}

void DevOverlay::Draw(Scene& scene, glm::ivec2 size) {
    DevPanel* panel = DevPanel::Find(scene);
    if (!panel) return;
    ImGui::SetCurrentContext(impl_->context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The order matters: the SDL back end has just written the window's size and mouse into the IO
    // state, and ImGui::NewFrame is about to read them, so the mapping must come between.
    impl_->MapToFrame(size);
    ImGui::NewFrame();
    impl_->DrawPanel(*panel, size);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool DevOverlay::wantsMouse() const {
    return impl_->wantsMouse();
}

bool DevOverlay::wantsKeyboard() const {
    return impl_->wantsKeyboard();
}

}  // namespace engine
