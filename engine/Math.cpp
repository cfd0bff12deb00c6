/*
 * Implements vector normalising and stepping, and the quaternion work of building, applying,
 * blending and measuring rotations. Angles come in and go out in degrees and are radians only
 * around the trigonometric calls. FromEuler chains three AngleAxis turns, and ToEuler reads the
 * same yaw * pitch * roll order back out of the matrix terms; TurnToward measures with Angle and
 * moves with Slerp. Lengths near zero are caught before division in Normalized.
 */
#include "engine/Math.h"

#include <algorithm>

namespace Engine {

namespace {
// fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270, while 725 becomes 5.
float WrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a tiny negative number can round to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}
}  // namespace

Vec3 Vec3::Normalized() const {
    float len = Length();
    return len > 1e-12f ? *this / len : Vec3{};
}

float Vec3::Angle(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.SqrLength() * b.SqrLength());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
    return std::acos(Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * RadToDeg;
}

Vec3 Vec3::StepToward(Vec3 from, Vec3 to, float maxDistance) {
    Vec3 d = to - from;
    float dist = d.Length();
    // The zero test matters for a negative maxDistance, which would otherwise divide by a zero
    // distance.
    if (dist <= maxDistance || dist == 0.0f) return to;
    return from + d / dist * maxDistance;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about up gives roughly (0, 0.707, 0, 0.707).
    float h = degrees * DegToRad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::FromEuler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vec3::Up()) * AngleAxis(pitch, Vec3::Right()) * AngleAxis(roll, Vec3::Forward());
}

Quat Quat::Normalized() const {
    float len = std::sqrt(Dot(*this, *this));
    if (len < 1e-12f) return Identity();
    return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    Vec3 q{x, y, z};
    // The shortcut holds for unit quaternions only; nothing is normalised here.
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Vec3 Quat::ToEuler() const {
    // Rotation matrix of yaw * pitch * roll:
    //   m12 = -sin(pitch), m02 = sin(yaw)cos(pitch), m22 = cos(yaw)cos(pitch),
    //   m10 = cos(pitch)sin(roll), m11 = cos(pitch)cos(roll).
    Quat q = Normalized();
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float sinPitch = Clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Near 90 degrees of pitch (from about 89.7) cos(pitch) nears zero, and with it all four atan2
    // inputs, leaving mostly rounding noise.
    if (std::fabs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    // asin yields -90 to 90, so a pitch of -30 is reported as 330.
    return {WrapDegrees(pitch * RadToDeg), WrapDegrees(yaw * RadToDeg), WrapDegrees(roll * RadToDeg)};
}

Quat Quat::LookAlong(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() == 0.0f) return Identity();
    Vec3 r = Vec3::Cross(up, f).Normalized();
    if (r.SqrLength() == 0.0f) {
        // Up parallel to forward: any perpendicular right will do.
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3::Right() : Vec3::Forward(), f).Normalized();
    }
    Vec3 u = Vec3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component known to be large, which keeps the division
    // stable. Identity has trace 3, so s = 4 and w = 1; a half turn about up has trace -1 and
    // takes the m11 branch with y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return 2.0f * std::acos(std::min(d, 1.0f)) * RadToDeg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // Flipping one sign keeps the rotation but takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal inputs sin(theta) nears zero, so a straight blend, renormalised, replaces
    // the division.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quat Quat::TurnToward(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
