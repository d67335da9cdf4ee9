#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class Component;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace app {

// The pieces on one platform that the bot steers by, kept between frames: walking the platform's
// tree for them every frame cost more than the bot's own scoring. The lists are walked again only
// when another platform is followed, an object changes parent (pieces placed or destroyed) or a
// component is made anywhere in the scene. Inactive pieces stay in the lists, in tree order; the
// readers skip them, so that they see exactly what a fresh walk of the active tree would find.
class PlatformPieces {
  public:
    enum Kind { Obstacles, Gaps, Pickups, Boosters, KindCount };

    struct Piece {
        engine::Component* item = nullptr;
        // Every mesh renderer in the piece's subtree, in tree order: what it shows is the first
        // of them that is active.
        std::vector<engine::MeshRenderer*> renderers;
    };

    // Brings the lists up to date with `root`'s tree.
    void Follow(engine::GameObject& root);
    const std::vector<Piece>& pieces(Kind kind) const { return pieces_[kind]; }
    // The renderer that shows `piece`, as GetComponentInChildren would find it; null for none.
    static const engine::MeshRenderer* Shown(const Piece& piece);
    // How often the tree was walked.
    std::uint64_t walks() const { return walks_; }

  private:
    void Walk(engine::GameObject& root);

    std::vector<Piece> pieces_[KindCount];
    const engine::GameObject* root_ = nullptr;
    std::uint32_t rootId_ = 0;
    std::uint64_t hierarchyRevision_ = 0;
    std::uint64_t componentsMade_ = 0;
    std::uint64_t walks_ = 0;
};

}  // namespace app
