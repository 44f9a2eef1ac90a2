// Everything that lives for the whole run: the console with its colour
// table, the shared dimension record, and the remembered values of every
// subprogram, which is how each prompt can offer the value entered last time.
// The main program creates one session and hands it down; two sessions never
// see each other.
#pragma once

#include <cstdint>

#include "calc/cnvrsn.h"
#include "calc/ntype8.h"
#include "calc/proprt.h"
#include "calc/vpress.h"
#include "calc/zpress.h"
#include "core/dimension_record.h"
#include "piping/gate_ball.h"
#include "piping/globe_check.h"
#include "piping/plug.h"
#include "piping/swing_foot.h"
#include "piping/tilt_butterfly.h"
#include "shell/console.h"

namespace vantrosk {

struct Session {
    explicit Session(Console& console) : con(console) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Console& con;
    DimensionRecord dims;

    // Piping fittings
    GateBallState gateBall;
    GlobeCheckState globeCheck;
    SwingFootState swingFoot;
    TiltButterflyState tiltButterfly;
    PlugValveState plug;

    // Calculators
    NTYPE8State ntype8;
    VPRESSState vpress;
    ZPRESSState zpress;
    PROPRTState proprt;
    CNVRSNState cnvrsn;
};

// A subprogram of a family menu: it runs until the user picks next, main menu
// or previous at its navigation prompt, and leaves that answer in nav.
using Subprogram = void (*)(Session& session, int32_t& nav);

}  // namespace vantrosk
