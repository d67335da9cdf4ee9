#pragma once

namespace engine {
class Component;
class ParticleSystem;
}  // namespace engine

namespace hoop {

// How the snake sets off on a new platform: at once with the speed lines, or, on the platform
// where the mid-game advert is offered, after the offer's screen has had its answer.
class MidGameOffer {
  public:
    static constexpr int kOfferPlatform = 7;
    static constexpr int kRewardBalls = 5;

    explicit MidGameOffer(engine::Component& owner) : owner_(owner) {}

    engine::ParticleSystem* speedParticles = nullptr;  // setting, given by the game scene

    // Shows the offer's screen when this platform has one and an advert is ready.
    bool Offer();
    // The player of this moment sets off, with the speed lines.
    void Release();
    void StopSpeedLines();
    // The reward of a watched video: more balls for the player's chain.
    void AddRewardBalls();

  private:
    engine::Component& owner_;
};

}  // namespace hoop
