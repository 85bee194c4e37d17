/*
 * Builds shader programs from content files and sets their uniforms by name. Get only finds or
 * makes the entry; Use compiles it when its handle is new, which includes the first use after a
 * lost context. Link then records each uniform's location, type and texture unit for Set and
 * Reset. Those two act on the program GL has current, so call Use first.
 */
#include <GLES3/gl3.h>

#include <set>
#include <sstream>

#include "engine/Core.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace gl {
namespace {

/// The text of a shader file with its includes filled in, each at most once.
std::string Expand(const std::string& file, std::set<std::string>& seen) {
    // The name is noted before the file is read, so files that include each other also come to an
    // end.
    if (!seen.insert(file).second) return "";
    constexpr std::string_view directive = "#include \"";
    std::string source = "#line 1\n";
    std::istringstream lines(Content::Text("shaders/" + file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        number++;
        if (line.starts_with(directive)) {
            // The directive must start the line. For #include "a.glsl" the last quote is at 16 and
            // the directive is 10 long, which leaves the 6 characters of the name.
            source += Expand(line.substr(directive.size(), line.rfind('"') - directive.size()), seen);
            line = fmt::format("#line {}", number + 1);
        }
        source += line + '\n';
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& body) {
    // GLSL wants the version first, so the caller's defines can only follow it. Fragment shaders
    // have no default float precision in ES 3.0.
    std::string source = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}",
                                     stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char message[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes with the program. Doing it before the throw
    // covers failed compiles too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(message);
}

void Build(GLuint program, const std::string& file, const std::string& defines) {
    std::set<std::string> seen;
    std::string source = defines + Expand(file, seen);
    Attach(program, GL_VERTEX_SHADER, source);
    Attach(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    GLint linked = 0;
    char message[2048] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    if (!linked) throw std::runtime_error(message);
}

// The call must match the declared type, or GL refuses it. Samplers match no case, so Reset can
// pass them in too.
void Upload(GLint location, GLenum type, Vec4 value) {
    switch (type) {
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
    case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
    }
}

} // namespace

Program& Program::Get(std::string_view name, std::string_view defines) {
    static std::map<std::pair<std::string, std::string>, Program> programs;
    const std::pair<std::string, std::string> key(name, defines);
    // Map entries don't move when others are added, so a returned reference stays valid. Each set
    // of defines gets a program of its own.
    return programs.try_emplace(key, key.first, key.second).first->second;
}

void Program::Use() {
    // A failed build keeps its handle, so it is not tried or logged again in this context; program
    // 0 is used instead.
    if (handle_.Create()) Link();
    glUseProgram(linked_ ? handle_.id() : 0);
}

void Program::Link() {
    GLuint program = handle_.id();
    // Emptied before building, so that after a failure Set finds no names and does nothing.
    uniforms_.clear();
    linked_ = false;
    try {
        Build(program, name_ + ".glsl", defines_);
    } catch (const std::exception& error) {
        Log::Error("shaders/{}.glsl: {}", name_, error.what());
        return;
    }
    linked_ = true;
    // glUniform1i writes to the current program, so this must precede the sampler setup below.
    glUseProgram(program);
    if (GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, FrameBinding);

    GLint count = 0;
    int nextUnit = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; i++) {
        char name[128];
        GLint size = 0;
        Uniform uniform;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &uniform.type, name);
        uniform.location = glGetUniformLocation(program, name);
        // Members of a uniform block have no location and are filled through its buffer.
        if (uniform.location < 0) continue;
        // Ordinary samplers take units from 0 upward, and a shadow sampler uses up none: sampler,
        // shadow, sampler become 0, ShadowUnit, 1.
        if (uniform.type == GL_SAMPLER_2D) glUniform1i(uniform.location, uniform.unit = nextUnit++);
        if (uniform.type == GL_SAMPLER_2D_SHADOW) glUniform1i(uniform.location, ShadowUnit);
        uniforms_[name] = uniform;
    }
}

const Program::Uniform* Program::Find(std::string_view uniform) const {
    auto found = uniforms_.find(uniform);
    return found == uniforms_.end() ? nullptr : &found->second;
}

void Program::Set(std::string_view uniform, float value) { Set(uniform, Vec4(value, 0, 0, 0)); }

void Program::Set(std::string_view uniform, Vec4 value) {
    if (auto* found = Find(uniform)) Upload(found->location, found->type, value);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    if (auto* found = Find(uniform)) glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0][0]);
}

void Program::Set(std::string_view sampler, ::Texture& texture) {
    // The type check matters for a shadow sampler, whose recorded unit stays 0 and would displace
    // the first ordinary texture.
    if (auto* found = Find(sampler); found && found->type == GL_SAMPLER_2D) texture.Bind(found->unit);
}

void Program::Reset() {
    for (const auto& [name, uniform] : uniforms_) {
        if (uniform.type == GL_SAMPLER_2D) ::Texture::White()->Bind(uniform.unit);
        Upload(uniform.location, uniform.type, Vec4(0));
    }
}

} // namespace gl
