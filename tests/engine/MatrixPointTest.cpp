// A point through a matrix gives the numbers of each row written out, bit for bit:
// drawing, picking and the recorded frame all read positions this way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/Math.hpp"

namespace {

engine::Vec3 RowByRow(const engine::Mat4& t, engine::Vec3 p) {
    const auto& m = t.m;
    float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
    float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
    float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    if (std::fabs(w) > 1e-12f && w != 1.0f) return {x / w, y / w, z / w};
    return {x, y, z};
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(MatrixPoint, GivesTheNumbersOfEachRowWrittenOut) {
    std::mt19937 rng(43);
    std::uniform_real_distribution<float> any(-1000.0f, 1000.0f);
    std::uniform_int_distribution<int> pick(0, 5);
    const float special[] = {0.0f, -0.0f, 1.0f, 1e-13f, INFINITY, NAN};
    for (int round = 0; round < 20000; ++round) {
        engine::Mat4 t;
        if (round % 2 == 0) {
            // An object's world: turned, scaled and moved, the last row left as it is.
            t = engine::Mat4::TRS({any(rng), any(rng), any(rng)},
                                  engine::Quat::Euler({any(rng), any(rng), any(rng)}),
                                  {any(rng) / 100, any(rng) / 100, 1});
        } else {
            for (auto& column : t.m)
                for (float& v : column) v = any(rng);
            // Now and then a number that takes another branch or spreads through the sum.
            if (round % 10 == 1) t.m[pick(rng) % 4][3] = special[pick(rng)];
            if (round % 10 == 3) t.m[pick(rng) % 4][pick(rng) % 4] = special[pick(rng)];
        }
        const engine::Vec3 points[] = {{0, 0, 0}, {any(rng), any(rng), any(rng)}, {-0.0f, 1, -1}};
        for (engine::Vec3 p : points) {
            const engine::Vec3 got = t.MultiplyPoint(p), want = RowByRow(t, p);
            ASSERT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y) && SameBits(got.z, want.z))
                << "round " << round << ": " << got.x << " " << got.y << " " << got.z << " instead of " << want.x
                << " " << want.y << " " << want.z;
        }
    }
}
