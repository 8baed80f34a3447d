#pragma once

// Vectors and 4 x 4 matrices in the engine's convention: row vectors, so that a point p becomes p x M and the
// translation is the fourth row; left-handed, with +z pointing into the screen.

#include <array>
#include <cmath>

namespace cubelume {

struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr float Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float LengthSquared(const Vector3& v)
{
    return Dot(v, v);
}

inline Vector3 Normalized(const Vector3& v)
{
    const float length = std::sqrt(LengthSquared(v));
    return length > 0 ? v * (1 / length) : v;
}

/// m[row][column]; `_43` of the usual spelling is m[3][2].
struct Matrix
{
    std::array<std::array<float, 4>, 4> m{};

    static constexpr Matrix Identity()
    {
        Matrix result;
        for (int i = 0; i < 4; ++i)
            result.m[i][i] = 1;
        return result;
    }

    constexpr Matrix operator*(const Matrix& o) const
    {
        Matrix result;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += m[row][k] * o.m[k][column];
                result.m[row][column] = sum;
            }
        return result;
    }

    constexpr bool operator==(const Matrix&) const = default;

    /// The point p x M with w = 1, without the division by w.
    constexpr std::array<float, 4> transform(const Vector3& p) const
    {
        std::array<float, 4> result{};
        for (int column = 0; column < 4; ++column)
            result[column] = p.x * m[0][column] + p.y * m[1][column] + p.z * m[2][column] + m[3][column];
        return result;
    }

    /// The point p x M, divided by w when that is not 1.
    constexpr Vector3 transformPoint(const Vector3& p) const
    {
        const auto r = transform(p);
        if (r[3] != 0 && r[3] != 1)
            return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
        return {r[0], r[1], r[2]};
    }

    /// The direction d x M, which the translation does not move.
    constexpr Vector3 transformDirection(const Vector3& d) const
    {
        return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
                d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
    }
};

/// Rotations by an angle in radians, for row vectors.
Matrix RotationX(float angle);
Matrix RotationY(float angle);
Matrix RotationZ(float angle);

/// The view matrix that looks from `eye` at `target`; false when the two coincide or `up` is unusable.
bool LookAt(const Vector3& eye, const Vector3& target, const Vector3& up, Matrix& view);

/// The inverse of a matrix whose fourth column is (0, 0, 0, 1).
Matrix InverseAffine(const Matrix& matrix);

} // namespace cubelume
