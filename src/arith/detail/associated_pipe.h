// The pipe a valve sits in, as the valves work it out.
#pragma once

namespace vantrosk::detail {

// A pipe diameter of 0 names none: the valve's own diameter is taken.
inline float pipeOrValve(float pipe, float valve) { return pipe == 0.0f ? valve : pipe; }

}  // namespace vantrosk::detail
