/*
 * Provides plain value types whose defaults are usable as they stand: zero vectors, identity
 * rotation and matrix, opaque white. Angles enter and leave Quat in degrees, while the
 * trigonometry behind it works in radians. Mat4 carries points and directions through a transform
 * by separate methods, since only points take the translation. The blending helpers clamp their
 * factor to 0..1, so they do not extrapolate.
 */
#pragma once
// Small vector, rotation and matrix types for transforms, cameras and picking.
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Compares the components exactly, without a tolerance, so values that differ only by rounding
    // are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion: a Vec2 can be passed wherever a Vec3 is
    // expected and lands on z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector of almost no length gives the zero vector instead of a division by zero, so the
    // result is not unit length in that case.
    Vec3 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec3{}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: x cross y is +z, y cross x is -z.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat Identity() { return {}; }
    // Euler angles in degrees, applied z, then x, then y (as the original engine does).
    static Quat Euler(Vec3 deg);
    static Quat AngleAxis(float deg, Vec3 axis);
    Vec3 EulerAngles() const;
    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const;
    // Negating the vector part inverts the rotation only for a unit quaternion, as there is no
    // division by the squared length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
};

// Column-major 4x4 matrix: m[col][row].
struct Mat4 {
    // Starts as the identity, which Inverse() relies on as its result for a singular matrix.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    // Inline: the drawing asks for several points of every item each frame.
    // The four rows are worked out side by side, one column at a time: each lane does
    // the same multiplications and additions in the same order as the row written out
    // (m[0][r] * x + m[1][r] * y + m[2][r] * z + m[3][r]), so the result is the same.
    Vec3 MultiplyPoint(Vec3 p) const {
        // Four floats in 16 bytes, a vector extension of GCC and Clang; arithmetic on it works
        // lane by lane.
        typedef float Lanes __attribute__((vector_size(16)));
        Lanes c0, c1, c2, c3;
        // Copying the bytes avoids reading the float array through a pointer of another type,
        // which would bring in alignment and aliasing rules.
        std::memcpy(&c0, m[0], sizeof c0);
        std::memcpy(&c1, m[1], sizeof c1);
        std::memcpy(&c2, m[2], sizeof c2);
        std::memcpy(&c3, m[3], sizeof c3);
        Lanes r = c0 * p.x + c1 * p.y + c2 * p.z + c3;
        const float w = r[3];
        // Divides only when a projection changed w. A matrix from TRS gives w = 1 and skips it,
        // and a w near zero leaves the point undivided rather than blowing it up to infinity.
        if (std::fabs(w) > 1e-12f && w != 1.0f) r = r / w;
        return {r[0], r[1], r[2]};
    }
    // For directions and offsets: the translation column is left out and nothing is divided by w,
    // but scale still changes the length.
    Vec3 MultiplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    Mat4 Inverse() const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels, and colour is not premultiplied by it: White to
    // Clear at 0.25 gives 0.75 in all four.
    static Color Lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the border shared by two adjoining rectangles
    // is in both. A negative width or height contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    // d is a distance along the ray only while direction has unit length; a negative d lies behind
    // the origin.
    Vec3 GetPoint(float d) const { return origin + direction * d; }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Lands exactly on the target instead of stepping past it: from 0 towards 10 by 3 gives 3, 6, 9,
// 10. A negative maxDelta steps away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}

}  // namespace engine
