// The shared dimension record: the dimensions, radius, Reynolds number,
// angles and roughness that the fitting subprograms of both families share,
// so that a value entered in one is offered by the next one that uses it.
#pragma once

namespace vantrosk {

struct DimensionRecord {
    float d = 0;      // in, one-passage diameter or depth
    float d1 = 0;     // in, smaller passage
    float d2 = 0;     // in, larger passage
    float dE = 0;     // in, depth of a rectangular duct entrance or exit
    float h1 = 0;     // in, height of an equal-area transformation
    float w = 0;      // in, one-passage width; 0.000001 means circular
    float w1 = 0;     // in, smaller passage width
    float w2 = 0;     // in, larger passage width
    float r = 0;      // in, bend or corner radius
    float Re = 0;     // Reynolds number
    float Alpha = 0;  // deg, bend angle of mitre and pipe bends
    float e = 0;      // ft, absolute roughness
    float Theta = 0;  // deg, transition or bend angle

    // A change of family clears everything from d to Re, so that pipe
    // dimensions are not offered for ducts nor duct dimensions for pipes.
    // Alpha, e and Theta carry over.
    void clearForFamilyChange() {
        const DimensionRecord cleared{};
        const float alpha = Alpha, roughness = e, theta = Theta;
        *this = cleared;
        Alpha = alpha;
        e = roughness;
        Theta = theta;
    }
};

}  // namespace vantrosk
