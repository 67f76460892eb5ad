#include "engine/ui/UIImage.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/render/RenderCodecs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Tallowmere::Engine {

void UIImage::Reflect(TypeBuilder<UIImage>& t) {
    t.Field("sprite", &UIImage::sprite);
    t.Field("type", &UIImage::type);
    t.Property("border", &UIImage::BorderOverride, &UIImage::SetBorderOverride);
    t.Field("fillMethod", &UIImage::fillMethod);
    t.Field("fillOrigin", &UIImage::fillOrigin);
    t.Field("fillClockwise", &UIImage::fillClockwise);
    t.Field("preserveAspect", &UIImage::preserveAspect);
    t.Field("fillCenter", &UIImage::fillCenter);
    AnimatedFields::Field(t, "pixelsPerUnitMultiplier", &UIImage::pixelsPerUnitMultiplier);
    AnimatedFields::Property(t, "fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount);
    t.Method("SetFillAmount", &UIImage::SetFillAmount);
    t.Method("SetNativeSize", &UIImage::SetNativeSize);
}

namespace {

constexpr float kEpsilon = 1e-5f;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The point where a ray from `center` (inside or on the unit square) leaves the square.
Vector2 ExitPoint(Vector2 center, float degrees) {
    // Takes the nearest side that the ray is heading for. From (0.5, 0.5) at 45 degrees both sides
    // give t = 0.5 / 0.707 = 0.707, which is the corner (1, 1). The epsilon matters for axis
    // directions: the float cosine of 90 degrees is a tiny negative number, and from (0, 0) it
    // would give t = 0 and collapse the point onto the centre instead of reaching (0, 1).
    Vector2 dir(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    float t = 1e9f;
    if (dir.x > kEpsilon) t = std::min(t, (1.0f - center.x) / dir.x);
    if (dir.x < -kEpsilon) t = std::min(t, -center.x / dir.x);
    if (dir.y > kEpsilon) t = std::min(t, (1.0f - center.y) / dir.y);
    if (dir.y < -kEpsilon) t = std::min(t, -center.y / dir.y);
    return center + dir * std::max(t, 0.0f);
}

} // namespace

void UIImage::SetFillAmount(float amount) {
    // NaN would pass through clamp unchanged and fail both the empty and the full test in
    // DrawFilled, so it is stored as 0.
    m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

float UIImage::UnitsPerSpritePixel() const {
    // The canvas's reference is 100 pixels per unit, as sprites are by default.
    float ppu = sprite && sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
    // A sprite with 200 pixels per unit gives 0.5, so 64 of its pixels cover 32 reference units. A
    // missing sprite or a value that isn't positive counts as 100 and gives 1.
    return 100.0f / ppu;
}

void UIImage::SetNativeSize() {
    auto* rect = GetRectTransform();
    if (!rect || !sprite) return;
    rect->SetSizeWithCurrentAnchors(0, sprite->rect.width * UnitsPerSpritePixel());
    rect->SetSizeWithCurrentAnchors(1, sprite->rect.height * UnitsPerSpritePixel());
}

float UIImage::PreferredSize(int axis) const {
    if (!sprite) return 0.0f;
    return (axis == 0 ? sprite->rect.width : sprite->rect.height) * UnitsPerSpritePixel();
}

UIRect UIImage::DrawnRect() const {
    auto* rt = GetRectTransform();
    if (!rt) return {};
    UIRect r = rt->Rect();
    // Zero sizes leave here before the divisions below.
    if (!preserveAspect || !sprite || sprite->rect.width <= 0.0f || sprite->rect.height <= 0.0f ||
        type == ImageType::Sliced || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    float spriteAspect = sprite->rect.width / sprite->rect.height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    // The side with room to spare shrinks, and the pivot shares out the gap. A 100 x 50 sprite in
    // a 300 x 100 rectangle has aspect 2 against 3, so the width becomes 200 and, with pivot 0.5,
    // x moves by 50. In a 100 x 100 rectangle the height becomes 50 and y moves by 25.
    if (rectAspect > spriteAspect) {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void UIImage::Draw(const UIDrawContext& context) const {
    Color c = color * Tint();
    c.a *= context.groupAlpha;
    if (c.a <= 0.0f) return;
    UIRect rect = DrawnRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    switch (type) {
    case ImageType::Simple:
        DrawSimple(context, rect, c);
        break;
    case ImageType::Sliced:
        DrawSliced(context, rect, c);
        break;
    case ImageType::Filled:
        DrawFilled(context, rect, c);
        break;
    }
}

void UIImage::DrawSimple(const UIDrawContext& context, const UIRect& rect, const Color& c) const {
    const Image* texture = sprite ? sprite->texture.get() : nullptr;
    Vector2 uvTopLeft = sprite ? sprite->UvMin() : Vector2(0.0f);
    Vector2 uvBottomRight = sprite ? sprite->UvMax() : Vector2(1.0f);
    context.AddRect(texture, rect.Min(), rect.Max(), uvTopLeft, uvBottomRight, c);
}

void UIImage::SetBorderOverride(Vector4 value) {
    // One negative component is enough to mean unset, matching the -1 values BorderOverride gives
    // for no override. All zeros is a real override: it replaces the sprite's border with none,
    // and sliced drawing then falls back to simple.
    if (value.x < 0.0f || value.y < 0.0f || value.z < 0.0f || value.w < 0.0f) {
        border.reset();
    } else {
        border = value;
    }
}

Vector4 UIImage::SliceBorder() const {
    if (border) return *border;
    return sprite ? sprite->border : Vector4(0.0f);
}

void UIImage::DrawSliced(const UIDrawContext& context, const UIRect& rect, const Color& c) const {
    const Vector4 border = SliceBorder();
    const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    // Without a border or texture pixels there is nothing to slice; leaving here also keeps the
    // divisions by the image size below away from zero.
    if (!sprite || !hasBorder || !sprite->texture || sprite->texture->IsEmpty()) {
        DrawSimple(context, rect, c);
        return;
    }
    const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    const float units = UnitsPerSpritePixel() / multiplier;
    // Border in local units, shrunk evenly when the rectangle is smaller than both borders.
    float left = border.x * units, bottom = border.y * units;
    float right = border.z * units, top = border.w * units;
    // Each axis shrinks on its own. Two borders of 32 in a width of 40 give k = 40 / 64 = 0.625,
    // so both become 20 and the middle column has no width.
    if (left + right > rect.width) {
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float imageW = static_cast<float>(sprite->texture->Width());
    const float imageH = static_cast<float>(sprite->texture->Height());
    Vector2 uv0 = sprite->UvMin();
    Vector2 uv1 = sprite->UvMax();
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts use the border in whole sprite pixels, without the multiplier or the shrinking
    // above, so a smaller border shows the complete corner scaled down and not a cropped one.
    const float us[4] = {uv0.x, uv0.x + border.x / imageW, uv1.x - border.z / imageW, uv1.x};
    // Image rows grow downwards: the bottom edge is the larger v.
    const float vs[4] = {uv1.y, uv1.y - border.y / imageH, uv0.y + border.w / imageH, uv0.y};
    const Image* texture = sprite->texture.get();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Skips cells without area, such as the middle column when the borders meet or the
            // side of a zero border.
            if (xs[i + 1] - xs[i] <= kEpsilon || ys[j + 1] - ys[j] <= kEpsilon) continue;
            // AddRect wants the texture coordinates of the top-left corner first. Row j runs from
            // ys[j] up to ys[j + 1], so its top edge takes vs[j + 1].
            context.AddRect(texture, Vector2(xs[i], ys[j]), Vector2(xs[i + 1], ys[j + 1]),
                            Vector2(us[i], vs[j + 1]), Vector2(us[i + 1], vs[j]), c);
        }
    }
}

void UIImage::DrawFilled(const UIDrawContext& context, const UIRect& rect, const Color& c) const {
    const float f = m_fillAmount;
    if (f <= 0.0f) return;
    const Image* texture = sprite ? sprite->texture.get() : nullptr;
    Vector2 uv0 = sprite ? sprite->UvMin() : Vector2(0.0f);
    Vector2 uv1 = sprite ? sprite->UvMax() : Vector2(1.0f);
    if (f >= 1.0f) {
        context.AddRect(texture, rect.Min(), rect.Max(), uv0, uv1, c);
        return;
    }
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        Vector2 min = rect.Min(), max = rect.Max();
        Vector2 t0 = uv0, t1 = uv1;
        // The rectangle and the texture range are cut by the same fraction, so the sprite is
        // cropped, not squeezed. With f = 0.25, origin Right, x from 0 to 200 and u from 0 to 1,
        // the drawn part starts at x = 150 and u = 0.75. A number other than Right fills from the
        // left.
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            min.x = max.x - rect.width * f;
            t0.x = uv1.x - (uv1.x - uv0.x) * f;
        } else {
            max.x = min.x + rect.width * f;
            t1.x = uv0.x + (uv1.x - uv0.x) * f;
        }
        context.AddRect(texture, min, max, t0, t1, c);
        return;
    }
    case FillMethod::Vertical: {
        Vector2 min = rect.Min(), max = rect.Max();
        Vector2 t0 = uv0, t1 = uv1; // t0.y is the top edge, t1.y the bottom edge
        // Filling from the top keeps t0.y and pulls the bottom edge up: with f = 0.25, a height of
        // 100 from y = 0 and v from 0 to 1, min.y is 75 and t1.y is 0.25.
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
            min.y = max.y - rect.height * f;
            t1.y = uv0.y + (uv1.y - uv0.y) * f;
        } else {
            max.y = min.y + rect.height * f;
            t0.y = uv1.y - (uv1.y - uv0.y) * f;
        }
        context.AddRect(texture, min, max, t0, t1, c);
        return;
    }
    case FillMethod::Radial90: {
        static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Directions from each corner along the diagonal into the square; the sweep starts 45
        // degrees to one side. Bottom left, clockwise: it starts at 90, up the left edge, and a
        // fill of 0.5 turns it by -45 to end on the opposite corner.
        static constexpr float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        int o = std::clamp(fillOrigin, 0, 3);
        float start = kInward[o] + (fillClockwise ? 45.0f : -45.0f);
        DrawRadial(context, rect, kCorners[o], start, (fillClockwise ? -90.0f : 90.0f) * f, c);
        return;
    }
    case FillMethod::Radial180: {
        static constexpr Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        // Directions from the middle of each edge straight inwards. For the bottom edge,
        // clockwise, the sweep starts at 90 + 90 = 180, pointing left, and half a fill ends
        // pointing straight up.
        static constexpr float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        int o = std::clamp(fillOrigin, 0, 3);
        float start = kInward[o] + (fillClockwise ? 90.0f : -90.0f);
        DrawRadial(context, rect, kEdges[o], start, (fillClockwise ? -180.0f : 180.0f) * f, c);
        return;
    }
    case FillMethod::Radial360: {
        // Start angles follow the order of Origin360. From the bottom, clockwise, a fill of 0.25
        // turns from -90 to -180, which points left.
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        int o = std::clamp(fillOrigin, 0, 3);
        DrawRadial(context, rect, Vector2(0.5f), kStart[o], (fillClockwise ? -360.0f : 360.0f) * f, c);
        return;
    }
    }
}

void UIImage::DrawRadial(const UIDrawContext& context, const UIRect& rect, Vector2 center, float startDegrees,
                         float sweepDegrees, const Color& c) const {
    // Worked out in the unit square so that the fill amount reaches the corners at the same amounts
    // whatever the rectangle's aspect, then stretched over the rectangle and the sprite.
    const float sweep = std::abs(sweepDegrees);
    const float direction = sweepDegrees < 0.0f ? -1.0f : 1.0f;
    struct Point {
        Vector2 p;
        float along;
    };
    // The start, at most four corners and the end make six points, within the eight reserved here
    // and the vertex and index arrays below.
    Point points[8];
    int count = 0;
    points[count++] = {ExitPoint(center, startDegrees), 0.0f};
    static constexpr Vector2 kSquare[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vector2 corner : kSquare) {
        Vector2 d = corner - center;
        // A corner that is itself the centre has no direction, so it can't be placed on the
        // outline.
        if (std::abs(d.x) < kEpsilon && std::abs(d.y) < kEpsilon) continue;
        float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        // Distance from the start in the direction of the sweep. Starting at -90 clockwise, the
        // corner (1, 1) at 45 degrees gives -135; fmod keeps the sign, so 360 is added and it lies
        // 225 degrees along.
        float along = std::fmod((angle - startDegrees) * direction, 360.0f);
        if (along < 0.0f) along += 360.0f;
        // Corners at either end of the sweep are left out, since the start and end points already
        // stand there and would form empty triangles. For a clockwise Radial90 from the bottom
        // left at 0.75 the sweep is 67.5: only (1, 1), 45 degrees along, is added.
        if (along > 1e-3f && along < sweep - 1e-3f) points[count++] = {corner, along};
    }
    // At most four corners: an insertion sort (GCC's std::sort here trips a false array-bounds warning).
    for (int i = 2; i < count; ++i) {
        for (int k = i; k > 1 && points[k].along < points[k - 1].along; --k)
            std::swap(points[k], points[k - 1]);
    }
    points[count++] = {ExitPoint(center, startDegrees + sweepDegrees), sweep};

    const Image* texture = sprite ? sprite->texture.get() : nullptr;
    Vector2 uv0 = sprite ? sprite->UvMin() : Vector2(0.0f);
    Vector2 uv1 = sprite ? sprite->UvMax() : Vector2(1.0f);
    auto vertex = [&](Vector2 unit) {
        Vector2 local(rect.x + unit.x * rect.width, rect.y + unit.y * rect.height);
        Vector2 uv(uv0.x + (uv1.x - uv0.x) * unit.x, uv1.y + (uv0.y - uv1.y) * unit.y);
        return OverlayVertex{context.ToScreen(local), uv, c};
    };
    OverlayVertex vertices[9];
    uint32_t indices[24];
    vertices[0] = vertex(center);
    for (int i = 0; i < count; ++i)
        vertices[i + 1] = vertex(points[i].p);
    uint32_t indexCount = 0;
    // Each neighbouring pair of outline points forms a triangle with the centre at vertex 0, so
    // outline point i is vertex i + 1.
    for (int i = 0; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = static_cast<uint32_t>(i + 1);
        indices[indexCount++] = static_cast<uint32_t>(i + 2);
    }
    context.list->AddTriangles(texture, vertices, static_cast<uint32_t>(count + 1), indices, indexCount);
}

} // namespace Tallowmere::Engine
