// A small client area and helpers to read pixels back from the surface.
#pragma once

#include <string>
#include <vector>

#include "app/session/frame.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "support/scripted_platform.h"

namespace vf {

// Apart from the grid red and the axis blue.
constexpr Colour kRed = Rgb(200, 0, 0);
constexpr Colour kGreen = Rgb(0, 160, 0);
constexpr Colour kBlue = Rgb(0, 0, 160);
constexpr Colour kOrange = Rgb(255, 128, 0);
constexpr Colour kPurple = Rgb(128, 0, 128);
constexpr Colour kTeal = Rgb(0, 128, 128);

class RenderTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetClient(200, 150);
        session.view.offsetX = 10;
        session.view.offsetY = 100;
    }

    void SetClient(int width, int height) {
        SetClientSize(session, width, height);
        Resize(surface, width, height);
    }

    static void StoreColour(const char* name, Colour colour) {
        scripted::Platform().stored[name] = std::to_string(colour);
    }

    // Distinct colours for the six pens of the drawings.
    static void StoreDrawingColours() {
        StoreColour("Couleur_Croix_Fin1", kRed);
        StoreColour("Couleur_Croix_Point1", kGreen);
        StoreColour("Couleur_Trait1", kBlue);
        StoreColour("Couleur_Croix_Fin2", kOrange);
        StoreColour("Couleur_Croix_Point2", kPurple);
        StoreColour("Couleur_Trait2", kTeal);
    }

    void SetDrawing(int number, const std::vector<ModelPoint>& points) {
        Drawing& d = DrawingNumber(session.store, number);
        d.count = static_cast<int>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) d.points[k] = points[k];
    }

    std::vector<ModelPoint> Points(int number) const {
        const Drawing& d = DrawingNumber(session.store, number);
        return {d.points.begin(), d.points.begin() + d.count};
    }

    Colour At(int x, int y) const { return GetPixel(surface, x, y); }

    int Count(Colour colour) const {
        int n = 0;
        for (Colour c : surface.pixels) n += c == colour;
        return n;
    }
    int CountInColumn(int x, Colour colour) const {
        int n = 0;
        for (int y = 0; y < surface.height; ++y) n += At(x, y) == colour;
        return n;
    }
    int CountInRow(int y, Colour colour) const {
        int n = 0;
        for (int x = 0; x < surface.width; ++x) n += At(x, y) == colour;
        return n;
    }
    // Columns (or rows) holding at least `minimum` pixels of the colour: the lines drawn
    // across the surface, apart from the crossings of the lines drawn the other way.
    std::vector<int> Columns(Colour colour, int minimum) const {
        std::vector<int> found;
        for (int x = 0; x < surface.width; ++x) {
            if (CountInColumn(x, colour) >= minimum) found.push_back(x);
        }
        return found;
    }
    std::vector<int> Rows(Colour colour, int minimum) const {
        std::vector<int> found;
        for (int y = 0; y < surface.height; ++y) {
            if (CountInRow(y, colour) >= minimum) found.push_back(y);
        }
        return found;
    }

    Surface surface;
};

inline std::vector<int> Range(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; step > 0 ? v <= last : v >= last; v += step) values.push_back(v);
    return values;
}

}  // namespace vf
