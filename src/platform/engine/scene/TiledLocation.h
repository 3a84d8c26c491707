#pragma once

#include <string>

namespace engine {

// Where in a Tiled file a value was read, for error messages:
// "maps/level1.tmj: layer 'Enemies': object 3 'Raptor': property 'Health.InitialHealth'".
class TiledLocation {
public:
    explicit TiledLocation(std::string file) : file_(std::move(file)) {}

    TiledLocation InLayer(const std::string& name) const;
    TiledLocation InObject(long long id, const std::string& name) const;
    TiledLocation InTileset(const std::string& name) const;
    TiledLocation InTile(long long id) const;
    TiledLocation InProperty(const std::string& name) const;
    // A key of the Tiled JSON ("width", "data[12]").
    TiledLocation InKey(const std::string& name) const;

    std::string Text() const;
    // The text after the file's name: "layer 'Enemies': object 3 'Raptor'".
    std::string PathInFile() const { return path_.empty() ? path_ : path_.substr(2); }
    // Throws SceneDataError: "<location>: <reason>".
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    TiledLocation With(const std::string& segment) const;

    std::string file_;
    std::string path_;
};

}  // namespace engine
