#pragma once

// The oracle's sample of inputs: the edge inputs, the seeded sample of
// ordinary inputs and the tall and long installations, drawn the same way for
// every test that uses them.

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "oracle_judge.h"

namespace quandrel::oracle {

// Short vibrators, elevations up to just short of the zenith, heights either
// side of each step-count threshold, both grounds; then a lossless ground of
// permittivity just above 1 at a grazing angle, where eps - cos^2 theta is
// nearly nothing, and the grazing angles where the ground's 1 + Gamma is
// nearly nothing: tiny elevations, and the horizons of grounds whose
// permittivity is so large that the pattern's far horizon stays above the
// gain floor.
inline std::vector<Point> EdgeSample() {
    const char* const lengths[] = {"1E-9", "2E-9", "5E-7",  "1E-5", "2E-5", "1E-3",
                                   "0.25", "0.5",  "0.625", "1",    "2.5",  "5"};
    const char* const angles[] = {"0.5", "20", "45", "85", "89.9", "89.9999"};
    const char* const heights[] = {"0", "0.5", "1", "3", "3.0001", "10.25", "20.5", "25"};
    std::vector<Point> points;
    for (bool ideal : {true, false}) {
        for (const char* length : lengths) {
            for (const char* angle : angles) {
                for (const char* height : heights) {
                    points.push_back(Point::At(ideal, length, height, angle));
                }
            }
        }
    }
    Point nearlyVacuum;
    nearlyVacuum.length = "0.25";
    nearlyVacuum.height = "0.3";
    nearlyVacuum.angle = "0.0001";
    nearlyVacuum.eps = "1.00000000001";
    nearlyVacuum.sigma = "0";
    points.push_back(nearlyVacuum);
    const struct {
        const char *length, *height, *angle, *sigma, *f;
    } grazing[] = {
        {"0.25", "0.3", "0.0000001", "5E-3", "14"}, {"0.25", "0.3", "0.000001", "5E-3", "14"},
        {"0.1", "13", "1e-10", "5E-3", "14"},       {"0.25", "0.3", "13", "1e10", "14"},
        {"0.25", "0.3", "13", "5E-3", "1e-10"},
    };
    for (const auto& g : grazing) {
        Point point;
        point.length = g.length;
        point.height = g.height;
        point.angle = g.angle;
        point.sigma = g.sigma;
        point.f = g.f;
        points.push_back(point);
    }
    return points;
}

// Uniform texts of `digits` significant digits between `low` and `high`.
inline std::string RandomText(std::mt19937_64& random, double low, double high, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits,
                  std::uniform_real_distribution<double>(low, high)(random));
    return text;
}

// A point of the seeded sample; every tenth has the end of a sector from 0.
struct SampledPoint {
    Point point;
    std::optional<std::string> sectorTo;
};

// Ordinary inputs and short vibrators: a quarter of the vibrators short (1E-6
// to 1E-2 wavelengths), where the closed forms cancel; elevations up to 89.99
// degrees.
inline std::vector<SampledPoint> SeededSample() {
    std::mt19937_64 random(20261222);
    std::vector<SampledPoint> points;
    for (int i = 0; i < 2000; ++i) {
        SampledPoint sampled;
        Point& point = sampled.point;
        point.ideal = random() % 2 == 0;
        point.length =
            i % 4 == 0 ? RandomText(random, 1, 9.99, 3) + "E-" + std::to_string(3 + random() % 4)
                       : RandomText(random, 0.01, 2, 4 + static_cast<int>(random() % 4));
        point.height = RandomText(random, 0, 4, 3);
        point.angle = RandomText(random, 0.1, 89.99, 4);
        point.eps = RandomText(random, 2, 80, 3);
        point.sigma = RandomText(random, 1e-4, 0.1, 2);
        point.f = RandomText(random, 1, 30, 3);
        if (i % 10 == 0) sampled.sectorTo = RandomText(random, 1, 90, 2);
        points.push_back(std::move(sampled));
    }
    return points;
}

// Just inside the limits of the Length and Height rules (1E3 and 1E4
// wavelengths): tall, long, and both.
inline std::vector<Point> TallAndLongSample() {
    std::mt19937_64 random(5);
    std::vector<Point> points;
    for (int i = 0; i < 600; ++i) {
        Point point;
        point.ideal = random() % 2 == 0;
        const int kind = i % 3;
        point.height = kind == 1 ? RandomText(random, 0, 4, 3) : RandomText(random, 1e3, 1e4, 4);
        point.length = kind == 0 ? RandomText(random, 0.01, 2, 4) : RandomText(random, 1e2, 1e3, 6);
        point.angle = RandomText(random, 0.1, 89.9, 4);
        points.push_back(point);
    }
    return points;
}

}  // namespace quandrel::oracle
