#pragma once
// A linked GL program with its uniforms looked up by name once.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gles/GlObjects.h"

namespace Engine::Gles {

class GlProgram {
public:
    // Compiles and links; throws std::runtime_error with the driver's log,
    // naming `name`, when either fails. Attributes are bound by the layout
    // qualifiers of the sources.
    GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);

    GLuint Id() const { return program_.Id(); }
    const std::string& Name() const { return name_; }
    void Use() const { glUseProgram(program_.Id()); }
    // -1 when the program has no such active uniform (setting it is then a
    // no-op in GL, which is what a property the shader ignores should do).
    GLint Uniform(const std::string& name) const;

private:
    std::string name_;
    GlProgramName program_;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace Engine::Gles
