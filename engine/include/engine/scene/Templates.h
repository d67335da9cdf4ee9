#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

// Named builders of object trees. A builder fills a fresh root object (already named after the
// template) with components and children; the scene then places it and wakes its components.
class Templates {
  public:
    using Builder = std::function<void(GameObject& root)>;

    void Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    const Builder* Find(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
