/*
 * Keeps the tables that registration objects fill and lookups read: scene recipes by name,
 * template builders by path, and a list of keys met twice. A registration's constructor records a
 * repeated key before it overwrites the earlier entry. Each table is created on first use, and
 * lookups give pointers into it rather than copies.
 */
#include "engine/scene/registry.h"

#include <algorithm>
#include <map>

namespace zorvak {
namespace {

// Function-local statics: registrations run during static initialisation, in no particular order of files.
std::map<std::string, SceneRecipe, std::less<>>& sceneRecipes()
{
    static std::map<std::string, SceneRecipe, std::less<>> recipes;
    return recipes;
}

std::map<std::string, TemplateBuildFunction, std::less<>>& templates()
{
    static std::map<std::string, TemplateBuildFunction, std::less<>> builders;
    return builders;
}

std::vector<std::string>& duplicates()
{
    static std::vector<std::string> names;
    return names;
}

template <class Map>
std::vector<std::string> keysOf(const Map& map)
{
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

} // namespace

SceneRegistration::SceneRegistration(std::string name, Orientation orientation, SceneBuildFunction build)
{
    // The recipe takes over name and the map takes over key; moving one string into both could
    // leave one of them empty.
    std::string key = name;
    if (sceneRecipes().contains(key))
        duplicates().push_back(key);
    sceneRecipes().insert_or_assign(std::move(key), SceneRecipe{std::move(name), orientation, std::move(build)});
}

TemplateRegistration::TemplateRegistration(std::string path, TemplateBuildFunction build)
{
    if (templates().contains(path))
        duplicates().push_back(path);
    templates().insert_or_assign(std::move(path), std::move(build));
}

const SceneRecipe* findSceneRecipe(std::string_view name)
{
    auto found = sceneRecipes().find(name);
    // Map nodes stay put, so the pointer survives later registrations; a repeated key changes the
    // recipe behind it.
    return found == sceneRecipes().end() ? nullptr : &found->second;
}

const TemplateBuildFunction* findTemplate(std::string_view path)
{
    auto found = templates().find(path);
    return found == templates().end() ? nullptr : &found->second;
}

std::vector<std::string> registeredSceneNames()
{
    return keysOf(sceneRecipes());
}

const std::vector<std::string>& registeredTwice()
{
    return duplicates();
}

std::vector<std::string> registeredTemplatePaths()
{
    return keysOf(templates());
}

} // namespace zorvak
