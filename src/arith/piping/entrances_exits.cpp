#include "vantrosk/piping/entrances_exits.h"
#include "vantrosk/detail/lookup.h"

#include "vantrosk/detail/lgrng.h"
#include "vantrosk/detail/limits.h"
#include "vantrosk/detail/relations.h"

namespace vantrosk {
using namespace detail;
namespace {

// r/d, Kt of a flush entrance with a rounded corner
constexpr float kRoundedChart[8][2] = {
    {0.0f, 0.5f},   {0.02f, 0.28f}, {0.04f, 0.24f},  {0.06f, 0.15f},
    {0.10f, 0.09f}, {0.15f, 0.04f}, {0.20f, 0.015f}, {0.25f, 0.01f},
};

constexpr LookupSite kRoundedSite{"PIPENT", "r/d", "K", 11};

// The equivalent lengths and the overflow check every opening ends with.
void finish(PipeOpeningResult& r, float d, std::string_view unit) {
    r.LD = r.Kt / r.at.fT;
    r.EqvL = equivalentLength(r.Kt, d, r.at.fT).EqvL;
    if (!allFinite({r.a, r.at.eD, r.rd, r.Kt, r.LD, r.EqvL})) r.reports.add(overflowReport(unit));
}

}  // namespace

EntranceType entranceType(int32_t answer) {
    if (answer == 1) return EntranceType::Borda;
    if (answer == 2) return EntranceType::Flush;
    return EntranceType::Undefined;
}

PipeOpeningResult pipeEntrance(const PipeEntranceInputs& in) {
    PipeOpeningResult r;
    r.a = circleArea(in.d);
    r.at = friction(r.reports, in.e, in.d);
    if (in.type == EntranceType::Borda) {
        r.kind = OpeningKind::Borda;
        r.Kt = 0.78f;
    } else {
        r.r = in.r;
        r.rd = in.r / in.d;
        if (r.rd > 0.25f) {
            r.kind = OpeningKind::Rounded;
            r.Kt = 0.01f;
        } else if (r.rd > 0.001f) {
            r.kind = OpeningKind::Rounded;
            r.Kt = lookupReported(r.reports, chartOf(kRoundedChart), r.rd, kRoundedSite, 1).y.value[1];
        } else {
            r.kind = OpeningKind::SharpEdged;
            r.Kt = 0.5f;
        }
    }
    finish(r, in.d, "PIPENT");
    return r;
}

PipeOpeningResult pipeExit(const PipeExitInputs& in) {
    PipeOpeningResult r;
    r.a = circleArea(in.d);
    r.at = friction(r.reports, in.e, in.d);
    r.kind = OpeningKind::Undefined;  // every exit alike
    r.Kt = 1.0f;
    finish(r, in.d, "PIPXIT");
    return r;
}

}  // namespace vantrosk
