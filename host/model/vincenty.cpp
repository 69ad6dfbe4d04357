/*
 * Solves both geodesic problems on the WGS84 ellipsoid. The inverse one gives the distance and
 * azimuths between two points; the direct one gives the point a distance away along an azimuth.
 * Each works on the auxiliary sphere of reduced latitudes and iterates one angle. The shared
 * series and delta_sigma helpers then turn the spherical arc into metres or back. Each loop stops
 * once an update changes by less than kConverged radians or after kIterations passes, and keeps
 * its last iterate either way.
 */
#include "host/model/vincenty.h"

#include <cmath>
#include <numbers>

namespace panel::model {
namespace {

constexpr double kA = 6378137.0;             // WGS84 semi-major axis, metres
constexpr double kF = 1 / 298.257223563;     // flattening
constexpr double kB = kA * (1 - kF);         // semi-minor axis
constexpr double kRadians = std::numbers::pi / 180;
constexpr int kIterations = 200;
constexpr double kConverged = 1e-13;

// The series of the distance along the auxiliary sphere.
struct Series {
    double a, b;
};

// u2 is zero when cos2_alpha is, on the equator, which gives a = 1 and b = 0.
Series series(double cos2_alpha) {
    double u2 = cos2_alpha * (kA * kA - kB * kB) / (kB * kB);
    return {1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2))),
            u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)))};
}

double delta_sigma(double b, double sin_sigma, double cos_sigma, double cos_2sm) {
    return b * sin_sigma *
           (cos_2sm + b / 4 * (cos_sigma * (-1 + 2 * cos_2sm * cos_2sm) -
                               b / 6 * cos_2sm * (-3 + 4 * sin_sigma * sin_sigma) * (-3 + 4 * cos_2sm * cos_2sm)));
}

}  // namespace

VincentyPath vincenty_inverse(double latitude1_deg, double longitude1_deg, double latitude2_deg,
                              double longitude2_deg) {
    // remainder wraps the difference into -180 to 180 degrees, so a difference of 350 degrees east
    // becomes 10 degrees west.
    const double l = std::remainder(longitude2_deg - longitude1_deg, 360.0) * kRadians;
    // Reduced latitudes on the auxiliary sphere.
    const double u1 = std::atan((1 - kF) * std::tan(latitude1_deg * kRadians));
    const double u2 = std::atan((1 - kF) * std::tan(latitude2_deg * kRadians));
    const double sin_u1 = std::sin(u1), cos_u1 = std::cos(u1), sin_u2 = std::sin(u2), cos_u2 = std::cos(u2);
    // lambda starts at the longitude difference; the others keep the last iterate for the distance
    // after the loop.
    double lambda = l, sin_sigma = 0, cos_sigma = 1, sigma = 0, cos2_alpha = 1, cos_2sm = 0;
    for (int i = 0; i < kIterations; ++i) {
        const double sin_lambda = std::sin(lambda), cos_lambda = std::cos(lambda);
        const double across = cos_u1 * sin_u2 - sin_u1 * cos_u2 * cos_lambda;
        sin_sigma = std::hypot(cos_u2 * sin_lambda, across);
        // A zero sin_sigma also stops the division by it in the azimuth below.
        if (sin_sigma == 0) return {0, 0, 0};  // the same point
        cos_sigma = sin_u1 * sin_u2 + cos_u1 * cos_u2 * cos_lambda;
        sigma = std::atan2(sin_sigma, cos_sigma);
        const double sin_alpha = cos_u1 * cos_u2 * sin_lambda / sin_sigma;
        cos2_alpha = 1 - sin_alpha * sin_alpha;
        // The guard skips the division by cos2_alpha when the line lies along the equator.
        cos_2sm = cos2_alpha != 0 ? cos_sigma - 2 * sin_u1 * sin_u2 / cos2_alpha : 0;  // 0 along the equator
        const double c = kF / 16 * cos2_alpha * (4 + kF * (4 - 3 * cos2_alpha));
        const double previous = lambda;
        lambda = l + (1 - c) * kF * sin_alpha *
                         (sigma + c * sin_sigma * (cos_2sm + c * cos_sigma * (-1 + 2 * cos_2sm * cos_2sm)));
        if (std::abs(lambda - previous) < kConverged) break;
    }
    const Series s = series(cos2_alpha);
    // The arc sigma, less the delta_sigma correction, scaled into metres on the ellipsoid.
    const double metres = kB * s.a * (sigma - delta_sigma(s.b, sin_sigma, cos_sigma, cos_2sm));
    const double sin_lambda = std::sin(lambda), cos_lambda = std::cos(lambda);
    return {metres,
            std::atan2(cos_u2 * sin_lambda, cos_u1 * sin_u2 - sin_u1 * cos_u2 * cos_lambda) / kRadians,
            std::atan2(cos_u1 * sin_lambda, -sin_u1 * cos_u2 + cos_u1 * sin_u2 * cos_lambda) / kRadians};
}

VincentyPoint vincenty_direct(double latitude_deg, double longitude_deg, double azimuth_deg, double metres) {
    const double alpha1 = azimuth_deg * kRadians;
    const double sin_alpha1 = std::sin(alpha1), cos_alpha1 = std::cos(alpha1);
    const double u1 = std::atan((1 - kF) * std::tan(latitude_deg * kRadians));
    const double sin_u1 = std::sin(u1), cos_u1 = std::cos(u1);
    // sigma1 is the arc on the auxiliary sphere from the equator to the start point along the
    // azimuth.
    const double sigma1 = std::atan2(std::tan(u1), cos_alpha1);
    const double sin_alpha = cos_u1 * sin_alpha1;
    const double cos2_alpha = 1 - sin_alpha * sin_alpha;
    const Series s = series(cos2_alpha);
    // The arc the distance would span without the delta_sigma correction: the first guess, and the
    // fixed part of each update.
    const double start = metres / (kB * s.a);
    double sigma = start, sin_sigma = 0, cos_sigma = 1, cos_2sm = 0;
    for (int i = 0; i < kIterations; ++i) {
        cos_2sm = std::cos(2 * sigma1 + sigma);
        sin_sigma = std::sin(sigma);
        cos_sigma = std::cos(sigma);
        const double previous = sigma;
        sigma = start + delta_sigma(s.b, sin_sigma, cos_sigma, cos_2sm);
        if (std::abs(sigma - previous) < kConverged) break;
    }
    // Recomputed from the final sigma, because the loop's values belong to the iterate before it.
    cos_2sm = std::cos(2 * sigma1 + sigma);
    sin_sigma = std::sin(sigma);
    cos_sigma = std::cos(sigma);
    const double across = sin_u1 * sin_sigma - cos_u1 * cos_sigma * cos_alpha1;
    const double latitude =
        std::atan2(sin_u1 * cos_sigma + cos_u1 * sin_sigma * cos_alpha1, (1 - kF) * std::hypot(sin_alpha, across));
    // lambda is the longitude difference on the auxiliary sphere; l corrects it to the ellipsoid,
    // and adding it to the start longitude leaves any wrapping to the caller.
    const double lambda = std::atan2(sin_sigma * sin_alpha1, cos_u1 * cos_sigma - sin_u1 * sin_sigma * cos_alpha1);
    const double c = kF / 16 * cos2_alpha * (4 + kF * (4 - 3 * cos2_alpha));
    const double l =
        lambda - (1 - c) * kF * sin_alpha *
                     (sigma + c * sin_sigma * (cos_2sm + c * cos_sigma * (-1 + 2 * cos_2sm * cos_2sm)));
    return {latitude / kRadians, longitude_deg + l / kRadians};
}

}  // namespace panel::model
