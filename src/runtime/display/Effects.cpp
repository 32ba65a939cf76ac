/*
 * Prepares an object's filters as a list of steps of two kinds, shadow and colour matrix, and runs
 * them over an image in place. The constructor turns a glow into a shadow at no distance, converts
 * lengths to pixels and bounds them, so that margin, fingerprint and apply all work from the same
 * prepared values. The steps keep the order of the filters, and each one sees the result of those
 * before it. The colour transform comes last and so recolours the shadows too.
 */
#include "runtime/display/Effects.h"

#include "runtime/display/Fingerprint.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace kardelo {

namespace {

// In pixels, after scaling. It bounds the distance and both blurs, so one shadow adds at most 128
// + 3 * (64 + 1) = 323 to the margin.
constexpr double LONGEST_REACH = 128;

/// Clamps, and takes what is not a number for 0.
double limited(double value, double limit)
{
    return value > 0 ? std::min(value, limit) : 0;
}

std::span<QRgb> pixelsOf(QImage& image)
{
    // Treats the image as one run of 32-bit pixels, so its rows must follow each other without
    // padding.
    return {reinterpret_cast<QRgb*>(image.bits()), size_t(image.width()) * image.height()};
}

void recolor(QImage& image, const ColorMatrixFilter& filter)
{
    // Neighbouring pixels of one colour are computed once. Starting from 0 cannot match wrongly,
    // since pixels of alpha 0 are skipped.
    QRgb lastSource = 0;
    QRgb lastResult = 0;
    for (QRgb& pixel : pixelsOf(image)) {
        // Empty pixels stay empty, even if the matrix has an offset for alpha.
        if (qAlpha(pixel) == 0)
            continue;
        if (pixel != lastSource) {
            // The weights apply to the plain colour: 0x80800000, half-transparent red, enters with
            // a red of 255, not 128.
            const QRgb plain = qUnpremultiply(pixel);
            const auto channel = [&](int row) {
                const double* weights = &filter.matrix[row * 5];
                const double value = weights[0] * qRed(plain) + weights[1] * qGreen(plain) + weights[2] * qBlue(plain) +
                                     weights[3] * qAlpha(plain) + weights[4];
                return int(limited(value + 0.5, 255));
            };
            lastSource = pixel;
            lastResult = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
        }
        pixel = lastResult;
    }
}

/// Averages each row over a box of any width, whole or not, and returns the rows as columns.
std::vector<float> blurAndTranspose(const std::vector<float>& plane, int width, int height, double boxWidth)
{
    // A width of 4 gives a reach of 1.5: three whole pixels, half of one more at either end, and a
    // weight of 1/4. A width of 1 or less copies the plane.
    const double reach = std::max(boxWidth - 1, 0.0) / 2;
    const int whole = int(reach);
    const float fraction = float(reach - whole);
    const float weight = float(1 / (2 * reach + 1));

    std::vector<float> result(plane.size());
    for (int y = 0; y < height; ++y) {
        const float* row = &plane[size_t(y) * width];
        const auto at = [&](int x) { return x >= 0 && x < width ? row[x] : 0; };
        float sum = 0;
        // Fills the window as it stands one pixel before the row, so that the loop below can slide
        // it from the first pixel on.
        for (int x = 0; x < whole; ++x)
            sum += at(x);
        for (int x = 0; x < width; ++x) {
            sum += at(x + whole) - at(x - whole - 1);
            result[size_t(x) * height + y] = (sum + fraction * (at(x - whole - 1) + at(x + whole + 1))) * weight;
        }
    }
    return result;
}

void castShadow(QImage& image, const DropShadowFilter& filter)
{
    const auto source = pixelsOf(image);
    std::vector<float> plane(source.size());
    std::ranges::transform(source, plane.begin(), [](QRgb pixel) { return float(qAlpha(pixel)); });
    // Each call transposes the plane, so the second one takes width and height swapped, blurs the
    // columns and restores the layout.
    for (int pass = 0; pass < filter.quality; ++pass) {
        plane = blurAndTranspose(plane, image.width(), image.height(), filter.blurX);
        plane = blurAndTranspose(plane, image.height(), image.width(), filter.blurY);
    }

    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(plane, pixelsOf(shadow).begin(), [&](float coverage) {
        // The strength saturates before alpha scales it: a coverage of 200 at strength 2 and alpha
        // 0.5 gives 255 * 0.5, rounded to 128. With alpha at most 1 the result fits the eight bits
        // it is shifted into.
        const auto alpha = QRgb(limited(coverage * filter.strength, 255) * filter.alpha + 0.5);
        return qPremultiply(alpha << 24 | (filter.color & RGB_MASK));
    });

    const double angle = filter.angle * std::numbers::pi / 180;
    QPainter painter(&image);
    // Paints beneath what is already there, so the object stays on top of its shadow.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage((QPointF(std::cos(angle), std::sin(angle)) * filter.distance).toPoint(), shadow);
}

DropShadowFilter inPixels(DropShadowFilter shadow, double scale)
{
    // The sign survives the limit: -200 pixels become -128, still on the opposite side.
    shadow.distance = std::copysign(limited(std::abs(shadow.distance) * scale, LONGEST_REACH), shadow.distance);
    shadow.angle = std::isfinite(shadow.angle) ? shadow.angle : 0;
    shadow.blurX = limited(shadow.blurX * scale, LONGEST_REACH);
    shadow.blurY = limited(shadow.blurY * scale, LONGEST_REACH);
    shadow.alpha = limited(shadow.alpha, 1);
    shadow.quality = std::clamp(shadow.quality, 1, 3);
    return shadow;
}

DropShadowFilter asShadow(const GlowFilter& glow)
{
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality};
}

ColorMatrixFilter asMatrix(const ColorTransform& transform)
{
    // Starts as the identity, so the alpha row stays unchanged. A weight is at row * 5 + column,
    // which puts the diagonal at 0, 6 and 12.
    ColorMatrixFilter filter;
    filter.matrix[0] = transform.redMultiplier;
    filter.matrix[4] = transform.redOffset;
    filter.matrix[6] = transform.greenMultiplier;
    filter.matrix[9] = transform.greenOffset;
    filter.matrix[12] = transform.blueMultiplier;
    filter.matrix[14] = transform.blueOffset;
    return filter;
}

} // namespace

Effects::Effects(std::vector<Filter> filters, const ColorTransform& transform, double scale)
{
    // The last branch relies on there being three kinds of filter; a fourth would make std::get
    // throw.
    for (const Filter& filter : filters) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
            _steps.emplace_back(inPixels(asShadow(*glow), scale));
        else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter))
            _steps.emplace_back(inPixels(*shadow, scale));
        else
            _steps.emplace_back(std::get<ColorMatrixFilter>(filter));
    }
    if (transform != ColorTransform())
        _steps.emplace_back(asMatrix(transform));
}

int Effects::margin() const
{
    // Reaches add up because a later shadow is also cast by the earlier ones. A distance of 4 with
    // a blur of 6 and one pass gives 4 + (3 + 1) = 8.
    double reach = 0;
    for (const auto& step : _steps) {
        if (const auto* shadow = std::get_if<DropShadowFilter>(&step))
            reach += std::abs(shadow->distance) + shadow->quality * (std::max(shadow->blurX, shadow->blurY) / 2 + 1);
    }
    return int(std::ceil(reach));
}

quint64 Effects::fingerprint() const
{
    Fingerprint print;
    for (const auto& step : _steps) {
        if (const auto* shadow = std::get_if<DropShadowFilter>(&step)) {
            print.add(shadow->distance, shadow->angle, shadow->color, shadow->alpha, shadow->blurX, shadow->blurY,
                      shadow->strength, shadow->quality);
        } else {
            for (const double weight : std::get<ColorMatrixFilter>(step).matrix)
                print.add(weight);
        }
    }
    return print.value();
}

void Effects::apply(QImage& image) const
{
    for (const auto& step : _steps) {
        if (const auto* shadow = std::get_if<DropShadowFilter>(&step))
            castShadow(image, *shadow);
        else
            recolor(image, std::get<ColorMatrixFilter>(step));
    }
}

} // namespace kardelo
