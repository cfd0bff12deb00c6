#pragma once
// The opaque part of the 3D picture that stays put, kept from one frame to
// the next where copying it is cheaper than drawing it again: on a software
// renderer every triangle of the board is work for the CPU, though the board
// stands still while the ship sails, and a larger board would cost more each
// frame. With the layer, a frame draws into a framebuffer of its own (colour
// and depth); ScenePainter draws the steady meshes, keeps the result (Keep)
// and on later frames copies it back (Restore) as long as the same meshes
// stand in the same light before the same camera; what moves is drawn over
// it, depth-tested as ever. Present copies the finished frame into the
// window's framebuffer.
//
// Two stages are kept: the steady meshes alone (Stage::Still), and those
// with the water drawn over them (Stage::Water). The water's light moves with
// its clock, which steps a few times a second: between two steps a frame
// copies the second stage back, and at a step it copies the first and draws
// only the water again, not the board under it.
//
// Copies of colour and depth need the same formats on both sides, which is
// why the frame has a framebuffer of its own rather than the window's. The
// layer is for a context without multisampling: on a GPU the board is cheap to
// draw and the copies would cost a phone's memory bandwidth.
//
// Create and use it with the context current; it holds GL objects.

#include <array>
#include <optional>

#include "engine/Math.h"
#include "platform/gles/GlObjects.h"

namespace Engine::Gles {

class SteadyLayer {
public:
    enum class Stage { Still, Water };

    // Binds the frame's framebuffer for a frame of `size` pixels; the
    // framebuffers are remade (and what was kept is forgotten) when the size
    // changed. False, with nothing bound, where the context cannot make them.
    bool Begin(Vec2i size);
    // Copies the frame drawn so far, colour and depth, into the stage's layer.
    void Keep(Stage stage);
    // Copies the stage's layer into the frame; only after Keep.
    void Restore(Stage stage);
    // Whether the stage was kept since the framebuffers were last made.
    bool HasKept(Stage stage) const { return kept_[Index(stage)]; }
    // Copies the frame's colour into the window's framebuffer and leaves
    // that bound.
    void Present();

private:
    struct Target {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };
    static constexpr std::size_t STAGES = 2;
    static std::size_t Index(Stage stage) { return stage == Stage::Still ? 0 : 1; }
    static std::optional<Target> MakeTarget(Vec2i size);
    void Copy(const Target& from, const Target& to, GLbitfield buffers) const;

    Vec2i size_{0, 0};
    Target frame_;
    std::array<Target, STAGES> layers_;
    std::array<bool, STAGES> kept_{};
};

}  // namespace Engine::Gles
