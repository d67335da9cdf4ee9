/*
 * Compiles a vertex and a fragment body under the shared preamble, links them into one program and
 * finds its uniforms by name. Build has to succeed before Loc or Set is of use, since Loc asks the
 * linked program and keeps the answer. A failure comes back as shader 0 or false, with the
 * driver's log in the caller's string if one was given.
 */
#include "gl/GlShader.h"

#include <vector>

namespace engine::gl {

namespace {

// The bodies keep to what both GLSL 3.30 core and GLSL ES 3.00 accept: only the version line
// differs. ES has no default precision for floats in fragment shaders nor for shadow samplers;
// desktop GLSL takes the same statements and ignores them.
constexpr const char* kPreamble =
#ifdef __EMSCRIPTEN__
    "#version 300 es\n"
#else
    "#version 330 core\n"
#endif
    "precision highp float;\n"
    "precision highp sampler2DShadow;\n";

GLuint Compile(GLenum type, const char* body, const char* name, std::string* error) {
    const GLuint shader = glCreateShader(type);
    const char* parts[] = {kPreamble, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so a driver that reports no log still gives a valid empty
        // string.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        if (error)
            *error =
                std::string(name) + (type == GL_VERTEX_SHADER ? " vertex: " : " fragment: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* name, const char* vertex, const char* fragment, std::string* error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Linking is done, so the shaders can go: GL only marks attached ones and frees them with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        if (error) *error = std::string(name) + " link: " + log.data();
        glDeleteProgram(program_);
        // Back to 0, or the destructor would delete the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Loc(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A name the program does not use gives -1, which is cached too; glUniform calls ignore -1.
    const GLint loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

}  // namespace engine::gl
