// The named axes and buttons, from the resource "Input/Bindings":
//
//     <Button name="Fire1" keys="mouse 0; left ctrl"/>
//     <Axis name="Horizontal" keys="d; right" negative="a; left" smoothing="0.1"/>
//     <Axis name="Mouse X" source="mouse x" scale="0.1"/>
#pragma once

#include <string>
#include <vector>

namespace zy {

class Fields;

struct Binding {
    std::string name;
    std::vector<std::string> keys, negative;
    float smoothing = 0;  // seconds that keys take from 0 to 1
    std::string source;   // "mouse x", "mouse y", "mouse wheel" or a controller's axis
    float scale = 1;
    float deadZone = 0.15f;

    void Describe(Fields& f);
};

const std::vector<Binding>& Bindings();

}  // namespace zy
