/*
 * Builds a GL program from a vertex and a fragment source and answers uniform lookups from a
 * cache. The constructor compiles both stages through one helper, links them, and turns a failure
 * of either step into an exception that carries the driver's log. A current GL context is needed
 * for construction and for the first lookup of a uniform name.
 */
#include "platform/gles/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Engine::Gles {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 when there is no log; one zeroed byte
    // then yields an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GlShaderName Compile(const std::string& name, GLenum kind, std::string_view source) {
    GlShaderName shader(glCreateShader(kind));
    const char* text = source.data();
    // A string_view need not end in a zero, so its length goes along with the pointer.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader.Id(), 1, &text, &length);
    glCompileShader(shader.Id());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE)
        throw std::runtime_error("[Gl] the " + std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader of \"" + name + "\" does not compile: " + ShaderLog(shader.Id()));
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    GlShaderName vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
    GlShaderName fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    program_ = GlProgramName(glCreateProgram());
    glAttachShader(program_.Id(), vertex.Id());
    glAttachShader(program_.Id(), fragment.Id());
    glLinkProgram(program_.Id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.Id(), GL_LINK_STATUS, &ok);
    // A linked program no longer needs its shaders, and while attached they would outlive the
    // deletion of their names.
    glDetachShader(program_.Id(), vertex.Id());
    glDetachShader(program_.Id(), fragment.Id());
    if (ok != GL_TRUE)
        throw std::runtime_error("[Gl] the program \"" + name_ + "\" does not link: " + ProgramLog(program_.Id()));
}

GLint GlProgram::Uniform(const std::string& name) const {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end()) return found->second;
    GLint location = glGetUniformLocation(program_.Id(), name.c_str());
    // A location of -1 is stored too, so a name the program lacks asks the driver only once.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace Engine::Gles
