#pragma once

// Plain geometry values of the engine. Node space has its origin bottom-left, y up.
namespace platform {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
};

struct Size {
    float width = 0.f;
    float height = 0.f;
};

struct Rect {
    Vec2 origin;
    Size size;
};

// 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ inner: first inner, then this.
    Affine then(const Affine& outer) const {
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
};

}  // namespace platform
