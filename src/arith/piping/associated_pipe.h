// The associated pipe of a valve: the inside diameter of the pipe a valve
// sits in, when it is not the valve's own. An answer above 0.01 in sets it;
// any other answer leaves it, except that a value still at 0.01 or less (as
// on the first visit) becomes the valve's diameter.
#pragma once

namespace vantrosk {

// All in inches: the answer, the remembered value, the valve's diameter.
float associatedPipe(float answer, float current, float valve);

}  // namespace vantrosk
