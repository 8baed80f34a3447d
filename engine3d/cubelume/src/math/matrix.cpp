#include "math/matrix.h"

namespace cubelume {

Matrix RotationX(float angle)
{
    Matrix r = Matrix::Identity();
    const float c = std::cos(angle), s = std::sin(angle);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

Matrix RotationY(float angle)
{
    Matrix r = Matrix::Identity();
    const float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

Matrix RotationZ(float angle)
{
    Matrix r = Matrix::Identity();
    const float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

bool LookAt(const Vector3& eye, const Vector3& target, const Vector3& up, Matrix& view)
{
    constexpr float kTiny = 1e-6f;
    Vector3 forward = target - eye;
    if (std::sqrt(LengthSquared(forward)) < kTiny)
        return false;
    forward = Normalized(forward);

    Vector3 upright = up - forward * Dot(up, forward);
    if (std::sqrt(LengthSquared(upright)) < kTiny)
        upright = Vector3{0, 1, 0} - forward * forward.y;
    if (std::sqrt(LengthSquared(upright)) < kTiny)
        upright = Vector3{0, 0, 1} - forward * forward.z;
    if (std::sqrt(LengthSquared(upright)) < kTiny)
        return false;
    upright = Normalized(upright);
    const Vector3 right = Cross(upright, forward);

    view = Matrix::Identity();
    const Vector3 axes[3] = {right, upright, forward};
    for (int column = 0; column < 3; ++column) {
        view.m[0][column] = axes[column].x;
        view.m[1][column] = axes[column].y;
        view.m[2][column] = axes[column].z;
        view.m[3][column] = -Dot(axes[column], eye);
    }
    return true;
}

Matrix InverseAffine(const Matrix& a)
{
    // The upper 3 x 3 part by its adjugate, then the translation moved back through it.
    const auto& m = a.m;
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r = Matrix::Identity();
    if (det == 0)
        return r;
    const float f = 1 / det;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * f;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * f;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * f;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f;
    for (int column = 0; column < 3; ++column)
        r.m[3][column] = -(m[3][0] * r.m[0][column] + m[3][1] * r.m[1][column] + m[3][2] * r.m[2][column]);
    return r;
}

} // namespace cubelume
