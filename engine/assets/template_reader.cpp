/*
 * Turns the JSON text of one template into a flat list of nodes, parents before children, or into
 * error lines and a null result. A first pass walks the JSON, adds the nodes, copies in nested
 * templates that the reader has loaded, and puts components and overrides aside. A second pass
 * reads those once the child lists exist, because a field may refer to an entity anywhere in the
 * tree. After an error the reading goes on where it can, so one load can report several; a
 * template comes out only if the error list has not grown.
 */
#include "engine/assets/template_reader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/json_text.h"
#include "engine/assets/number_range.h"
#include "engine/core/layers.h"

namespace carom {

namespace {

using Json = nlohmann::json;

// Deeper nesting than this in one file is refused rather than risking the stack.
constexpr int kMaxDepth = 128;

// The most entities one template may hold, nested templates included. The biggest the game has
// (the game screen) holds 144 and a level under a hundred; far more is a mistake (a wall pasted
// forty thousand times) that would cost the physics gigabytes. Expansion stops at the limit, so a
// template of many large instances cannot exhaust memory before it is refused.
constexpr std::size_t kMaxEntities = 4096;

const std::vector<std::string> kEntityKeys = {"name",      "tag",        "layer",   "active",
                                              "transform", "components", "children"};
// An instance has no keys for tag, layer, components or children: those come from the nested
// template. Its overrides reach only component fields and the enabled switch.
const std::vector<std::string> kInstanceKeys = {"template", "name", "transform", "active", "overrides"};
const std::vector<std::string> kTransformKeys = {"position", "rotation", "scale"};

bool known(const std::vector<std::string>& keys, const std::string& key) {
    for (const std::string& k : keys)
        if (k == key) return true;
    return false;
}

// The reading of one file: builds its node list, then reads the component fields and the
// overrides once the whole tree is known (entity references may point anywhere in it).
class FileReading : public FieldSource {
public:
    // Keeps references to the reader and to the caller's error list, so both must outlive this
    // object.
    FileReading(const TemplateReader& reader, const std::string& path, std::vector<std::string>& errors)
        : reader_(reader), path_(path), file_(AssetRoot::fileName(path)), errors_(errors) {}

    // Works once per object, since success moves the node list out. For "Prefabs/Enemy" the
    // fallback name of the root is "Enemy"; a path without a slash is used whole, because npos + 1
    // wraps to 0.
    std::shared_ptr<const Template> run(const Json& doc) {
        const std::size_t before = errors_.size();
        // The root may leave out its name: it is then the last segment of the path.
        readNode(doc, -1, "", 0, path_.substr(path_.rfind('/') + 1));
        // find needs the child lists, and both loops below depend on it: readComponent through
        // entityIndex, readOverrides directly. The limit check comes last because it counts the
        // components that readComponent adds.
        linkChildren();
        for (const Pending& p : components_) readComponent(p);
        for (const Pending& p : overrides_) readOverrides(p);
        checkTemplateLimits();
        if (errors_.size() != before || nodes_.empty()) return nullptr;
        return std::make_shared<const Template>(path_, std::move(nodes_));
    }

    // Searches from node 0, the root of this file, so the index suits a field whose refBase is 0.
    // When this template is later nested in another, append raises refBase and leaves the index
    // alone.
    int entityIndex(const std::string& path) const override {
        int at = find(0, path);
        // A path into an instance that failed: that failure is the error; the load fails anyway.
        if (at == kInsideStandIn) return 0;
        if (at < 0) throw FieldError("no entity " + quote(path) + " in this template");
        return at;
    }
    void checkTemplate(const std::string& path) const override { checkFile(path, "", "a template"); }
    void checkClip(const std::string& path) const override { checkFile(path, "Audio/", "a sound clip"); }
    void checkSprite(const std::string& path) const override { checkFile(path, "Sprites/", "a sprite"); }

private:
    // A JSON object waiting for the second pass, with the node it belongs to.
    struct Pending {
        // An index and not a pointer, because nodes_ can reallocate while the first pass is still
        // adding to it.
        int node;
        const Json* data;
        // The start of an error message, made in the first pass while the position in the JSON
        // list is still known.
        std::string where;
    };

    void error(const std::string& where, const std::string& what) {
        errors_.push_back(file_ + ": " + where + what);
    }

    // Whether `count` more entities fit; the first time they do not, says so and stops the reading.
    bool roomFor(std::size_t count) {
        if (full_) return false;
        // With 4090 nodes in the list, an instance of 6 still fits and one of 7 is refused as a
        // whole.
        if (nodes_.size() + count <= kMaxEntities) return true;
        full_ = true;
        error("", "more than " + std::to_string(kMaxEntities) +
                      " entities (nested templates included), the most one template may hold");
        return false;
    }

    // Component types that share a per-template limit (colliders) are counted over the whole tree.
    void checkTemplateLimits() {
        // Nested components count too, because append has copied them into nodes_. A count equal
        // to the limit passes: with a limit of 4, four colliders are accepted and five give one
        // error for the kind.
        std::map<std::string, int> counts, limits;
        for (const TemplateNode& node : nodes_)
            for (const TemplateComponent& c : node.components)
                if (const auto& limit = c.type->templateLimit()) {
                    ++counts[limit->what];
                    limits[limit->what] = limit->limit;
                }
        for (const auto& [what, count] : counts)
            if (count > limits[what])
                error("", std::to_string(count) + " " + what + ", more than the " +
                              std::to_string(limits[what]) +
                              " one template may hold (nested templates included)");
    }

    static std::string entityWhere(const std::string& path) { return "entity " + quote(path) + ": "; }

    // The folder test compares only the leading characters, so an empty folder accepts a path from
    // anywhere. With "Audio/" as the folder, "Audio/gunShot" goes on to the file check and
    // "Sprites/box" throws.
    void checkFile(const std::string& path, const std::string& folder, const std::string& kind) const {
        if (auto why = AssetRoot::refusal(path)) throw FieldError(AssetRoot::refusedMessage(path, *why));
        if (path.compare(0, folder.size(), folder) != 0)
            throw FieldError("unresolved reference " + quote(path) + ": " + kind + " lives under " +
                             quote(folder));
        if (!reader_.root().hasFile(path))
            throw FieldError("unresolved reference " + quote(path) + ": no file " +
                             AssetRoot::fileName(path));
    }

    // Differs from -1 so that entityIndex can tell a wrong path from one that cannot be judged.
    // Both are negative, which ends the loop in find.
    static constexpr int kInsideStandIn = -2;

    // The node at `path` (child names separated by "/", "" or "." for the start) below `start`; -1 if
    // there is none, kInsideStandIn if the path leads into the stand-in of an instance that failed.
    int find(int start, const std::string& path) const {
        if (path.empty() || path == ".") return start;
        int at = start;
        std::size_t begin = 0;
        // Each turn goes down one name. For "Player/Gun" the first turn takes "Player" and sets
        // begin to 7; the second takes "Gun" and sets begin to 11, past the length of 10, which
        // ends the loop. A name without a match sets the node to -1 and ends it too.
        while (at >= 0 && begin <= path.size()) {
            if (standIns_[static_cast<std::size_t>(at)]) return kInsideStandIn;
            std::size_t end = path.find('/', begin);
            if (end == std::string::npos) end = path.size();
            const std::string name = path.substr(begin, end - begin);
            int next = -1;
            // Among siblings with the same name, the first one listed is taken.
            for (int c : children_[static_cast<std::size_t>(at)])
                if (nodes_[static_cast<std::size_t>(c)].name == name) {
                    next = c;
                    break;
                }
            at = next;
            begin = end + 1;
        }
        return at;
    }

    // Has to run after the last node is added, since find looks up children_ and standIns_ by node
    // index. Going through the indices in order keeps children in the order of the file.
    void linkChildren() {
        children_.assign(nodes_.size(), {});
        // readInstance sizes standIns_ only when an instance fails, so this adds the false entries
        // for the nodes that came later.
        standIns_.resize(nodes_.size(), false);
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].parent >= 0)
                children_[static_cast<std::size_t>(nodes_[i].parent)].push_back(static_cast<int>(i));
    }

    std::string childPath(const std::string& parentPath, const std::string& name) const {
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    // A node's name: a string without "/". `fallback` stands in for a missing or bad one.
    std::string readName(const Json& j, const std::string& where, const std::string& fallback,
                         bool required) {
        // A missing or bad name never stops the reading: the fallback is used so that the rest of
        // the entity is still checked.
        auto it = j.find("name");
        if (it == j.end()) {
            if (required) error(where, "missing \"name\"");
            return fallback;
        }
        if (!it->is_string()) {
            error(where, "field \"name\": expected a string, got " + describeJson(*it));
            return fallback;
        }
        std::string name = it->get<std::string>();
        // find splits paths at "/", so a name that contains one could not be reached.
        if (name.find('/') != std::string::npos) {
            error(where, "field \"name\": " + quote(name) + " contains \"/\"");
            return fallback;
        }
        return name;
    }

    // `label` names the node in errors until its name is known ("child 2" of its parent).
    void readNode(const Json& j, int parent, const std::string& parentPath, int depth,
                  const std::string& label) {
        // Once the entity limit is hit, the loops over children still run to their end, but each
        // call returns here and adds no error.
        if (full_) return;
        const std::string where = parentPath.empty() ? "" : entityWhere(parentPath) + label + ": ";
        if (!j.is_object()) {
            error(where, "expected an entity object, got " + describeJson(j));
            return;
        }
        // The root has depth 0, so 129 levels are accepted. A nested template does not add to the
        // depth, because it comes from a file of its own and is copied in as a flat list.
        if (depth > kMaxDepth) {
            error(where, "entities nested deeper than " + std::to_string(kMaxDepth));
            return;
        }
        // The key alone decides: an object with "template" is an instance even if the value turns
        // out to be wrong.
        if (j.contains("template"))
            readInstance(j, parent, parentPath, where, label);
        else
            readEntity(j, parent, parentPath, depth, where, label);
    }

    void readEntity(const Json& j, int parent, const std::string& parentPath, int depth,
                    const std::string& where, const std::string& label) {
        TemplateNode node;
        node.parent = parent;
        // Only the root may leave its name out without an error. After this, messages give the
        // entity's own path instead of the parent's path and a label.
        node.name = readName(j, where, label, parent >= 0);
        node.path = childPath(parentPath, node.name);
        const std::string at = entityWhere(node.path);
        for (const auto& [key, value] : j.items()) {
            if (!known(kEntityKeys, key)) error(at, "unknown key " + quote(key));
        }
        if (auto it = j.find("tag"); it != j.end()) {
            if (it->is_string())
                node.tag = it->get<std::string>();
            else
                error(at, "field \"tag\": expected a string, got " + describeJson(*it));
        }
        if (auto it = j.find("layer"); it != j.end()) node.layer = readLayer(*it, at);
        if (auto it = j.find("active"); it != j.end()) readBool(*it, node.active, at, "active");
        if (auto it = j.find("transform"); it != j.end()) readTransform(*it, node, at);
        // When there is no room, the entity's components and children are left unread as well.
        if (!roomFor(1)) return;
        // The node goes into the list before its children are read, which keeps parents ahead of
        // children and gives the children a parent index. Below, the local node is used for its
        // path, because the recursion can move the elements of nodes_.
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(node);
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array())
                error(at, "field \"components\": expected a list, got " + describeJson(*it));
            else
                for (std::size_t i = 0; i < it->size(); ++i)
                    components_.push_back({index, &(*it)[i], at + "component " + std::to_string(i) + ": "});
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                error(at, "field \"children\": expected a list, got " + describeJson(*it));
            else
                for (std::size_t i = 0; i < it->size(); ++i)
                    readNode((*it)[i], index, node.path, depth + 1, "child " + std::to_string(i));
        }
    }

    void readInstance(const Json& j, int parent, const std::string& parentPath, const std::string& where,
                      const std::string& label) {
        // The const operator[] needs the key to exist, which readNode has checked.
        const Json& ref = j["template"];
        // A missing name is no error here. The label serves until the nested root's name is known,
        // so a failed load is reported under a path that ends in, say, "child 2".
        std::string name = readName(j, where, label, false);
        std::string path = childPath(parentPath, name);
        std::shared_ptr<const Template> inner;
        if (!ref.is_string())
            error(entityWhere(path),
                  "field \"template\": expected a resource path, got " + describeJson(ref));
        else
            inner = loadNested(ref.get<std::string>(), entityWhere(path));
        // Without a name of its own the instance keeps the name of the template's root.
        if (inner && !j.contains("name")) {
            name = inner->root().name;
            path = childPath(parentPath, name);
        }
        const std::string at = entityWhere(path);
        for (const auto& [key, value] : j.items())
            if (!known(kInstanceKeys, key)) error(at, "unknown key " + quote(key));
        // Asks for the whole nested template at once, so an instance goes in complete or not at
        // all.
        if (!roomFor(inner ? inner->nodes().size() : 1)) return;
        const int index = static_cast<int>(nodes_.size());
        if (!inner) {
            // A stand-in keeps the paths below it from raising errors of their own.
            TemplateNode stand;
            stand.name = name;
            stand.parent = parent;
            stand.path = path;
            nodes_.push_back(stand);
            standIns_.resize(nodes_.size(), false);
            standIns_.back() = true;
            return;
        }
        // append puts the nested root at index. The reference to it is taken only afterwards,
        // because growing nodes_ can move its elements.
        append(*inner, parent, path);
        TemplateNode& root = nodes_[static_cast<std::size_t>(index)];
        root.name = name;
        // The copied root still has the active flag and transform of the nested file, so whatever
        // the instance leaves out keeps those values.
        if (auto it = j.find("active"); it != j.end()) readBool(*it, root.active, at, "active");
        if (auto it = j.find("transform"); it != j.end()) readTransform(*it, root, at);
        if (auto it = j.find("overrides"); it != j.end()) overrides_.push_back({index, &*it, at});
    }

    std::shared_ptr<const Template> loadNested(const std::string& ref, const std::string& where) {
        const std::string field = "field \"template\": ";
        if (auto why = AssetRoot::refusal(ref)) {
            error(where, field + AssetRoot::refusedMessage(ref, *why));
            return nullptr;
        }
        NestedTemplate nested = reader_.nested(ref);
        if (!nested.loaded) {
            // The nested file's own errors come first, followed by one line that names the
            // instance which asked for it.
            errors_.insert(errors_.end(), nested.errors.begin(), nested.errors.end());
            error(where, field + "template " + quote(ref) + " " + nested.problem);
        }
        return nested.loaded;
    }

    // Copies a loaded template's nodes in as a subtree under `parent`, rooted at `path`.
    void append(const Template& inner, int parent, const std::string& path) {
        // With 7 nodes in the list the offset is 7: a nested node with parent 2 gets parent 9, and
        // the nested root gets the given parent. The setters stay as they are; raising refBase by
        // 7 makes a reference to entity 3 of the nested file mean entity 10 here. Deeper nesting
        // adds one offset per level.
        const int offset = static_cast<int>(nodes_.size());
        // Cutting off the nested root's path leaves the rest with its slash: for an instance at
        // "Level_3/Boss", "Enemy/Gun" becomes "Level_3/Boss/Gun".
        const std::size_t innerRootLength = inner.root().path.size();
        for (const TemplateNode& source : inner.nodes()) {
            TemplateNode node = source;
            node.parent = source.parent < 0 ? parent : source.parent + offset;
            node.path = path + source.path.substr(innerRootLength);
            for (TemplateComponent& c : node.components)
                for (TemplateField& f : c.fields) f.refBase += offset;
            nodes_.push_back(std::move(node));
        }
    }

    int readLayer(const Json& value, const std::string& at) {
        if (value.is_string()) {
            int layer = reader_.layers().nameToLayer(value.get<std::string>());
            if (layer < 0) error(at, "field \"layer\": unknown layer " + quote(value.get<std::string>()));
            return layer < 0 ? 0 : layer;
        }
        // Only a JSON integer is accepted, so 2 is a layer and 2.0 is refused. After an error the
        // layer is 0, which lets the reading go on.
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
            value.get<std::int64_t>() < LayerTable::kCount)
            return static_cast<int>(value.get<std::int64_t>());
        error(at, "field \"layer\": expected a layer from 0 to 31 or a layer name, got " + jsonText(value));
        return 0;
    }

    // A value of the wrong kind is reported and leaves out as it was.
    void readBool(const Json& value, bool& out, const std::string& at, const std::string& field) {
        if (value.is_boolean())
            out = value.get<bool>();
        else
            error(at, "field " + quote(field) + ": expected true or false, got " + describeJson(value));
    }

    // Position and scale are 2 or 3 numbers (a missing z is 0 for the position, 1 for the scale);
    // rotation is the angle about z or 2 or 3 angles. Members left out keep their values.
    void readTransform(const Json& t, TemplateNode& node, const std::string& at) {
        if (!t.is_object()) {
            error(at, "field \"transform\": expected an object, got " + describeJson(t));
            return;
        }
        for (const auto& [key, value] : t.items()) {
            if (!known(kTransformKeys, key)) {
                error(at, "field \"transform\": unknown key " + quote(key));
                continue;
            }
            // Each value must lie where the physics can hold it.
            const NumberRange& range = key == "position" ? kCoordinate : key == "rotation" ? kAngle : kScale;
            // The node is assigned only after the value has been read and checked, so a refused
            // value leaves the old one in place and the loop goes on to the next key.
            try {
                Vec3 v;
                // A bare 90 becomes (0, 0, 90), a turn in the plane.
                if (key == "rotation" && value.is_number()) {
                    float z = 0;
                    readValue(value, z, *this);
                    checkRange(z, range);
                    v = {0, 0, z};
                } else {
                    readValue(value, v, *this);
                    checkRange(v, range);
                }
                // Two numbers leave no z for the scale, and 0 would flatten the entity, so [2, 3]
                // becomes (2, 3, 1).
                if (key == "scale" && value.size() == 2) v.z = 1;
                (key == "position" ? node.position : key == "rotation" ? node.rotation : node.scale) = v;
            } catch (const FieldError& e) {
                error(at, "field \"transform." + key + "\": " + e.what());
            }
        }
    }

    void readComponent(const Pending& p) {
        const Json& j = *p.data;
        if (!j.is_object()) {
            error(p.where, "expected an object, got " + describeJson(j));
            return;
        }
        auto type = j.find("type");
        if (type == j.end() || !type->is_string()) {
            error(p.where, type == j.end() ? "missing \"type\""
                                           : "field \"type\": expected a string, got " + describeJson(*type));
            return;
        }
        // From here messages name the component by its type; p.where could only give its position
        // in the list.
        const std::string at = entityWhere(nodes_[static_cast<std::size_t>(p.node)].path);
        const ComponentInfo* info = reader_.registry().find(type->get<std::string>());
        if (!info) {
            error(at, "unknown component " + quote(type->get<std::string>()));
            return;
        }
        TemplateComponent component;
        component.type = info;
        const std::string where = at + "component " + quote(info->name()) + ": ";
        // nlohmann::json keeps object keys sorted, so fields are read here, and later set by
        // buildTemplate, in key order and not in the order written.
        for (const auto& [key, value] : j.items())
            if (key != "type") readField(component, key, value, where);
        // The component is added even if some of its fields failed; the recorded errors already
        // keep the tree from being used.
        nodes_[static_cast<std::size_t>(p.node)].components.push_back(std::move(component));
    }

    // A value for one field of a component, replacing any value it had.
    void readField(TemplateComponent& component, const std::string& key, const Json& value,
                   const std::string& where) {
        // "enabled" is a switch that components have without registering it, so it gets no setter.
        // A type that registers a field of that name takes the key over.
        if (key == "enabled" && !component.type->findField(key)) {
            readBool(value, component.enabled, where, key);
            return;
        }
        const FieldInfo* field = component.type->findField(key);
        if (!field) {
            error(where, "unknown field " + quote(key));
            return;
        }
        // A refBase of 0 and this file's name also suit an override: its entity paths count from
        // the root of the file it is written in, not from the nested template.
        TemplateField read{key, nullptr, 0, file_};
        try {
            read.set = field->read(value, *this);
        } catch (const std::exception& e) {
            error(where, "field " + quote(key) + ": " + e.what());
            return;
        }
        // A replacement keeps the old value's place in the list, and so the order of setting, but
        // brings its own refBase and file. A field that had no value yet goes to the end and is
        // set last.
        for (TemplateField& f : component.fields)
            if (f.name == key) {
                f = std::move(read);
                return;
            }
        component.fields.push_back(std::move(read));
    }

    // "overrides": {"<entity path inside the instance>": {"<component type>": {"<field>": value}}}.
    void readOverrides(const Pending& p) {
        const Json& all = *p.data;
        if (!all.is_object()) {
            error(p.where, "field \"overrides\": expected an object, got " + describeJson(all));
            return;
        }
        for (const auto& [entityPath, byType] : all.items()) {
            // The search starts at the instance's root, so "" or "." means that root and no path
            // can leave the instance.
            int target = find(p.node, entityPath);
            if (target < 0) {
                error(p.where, "override " + quote(entityPath) + ": no such entity in the instance");
                continue;
            }
            // The reference stays valid through the loop, because the second pass adds no nodes.
            TemplateNode& node = nodes_[static_cast<std::size_t>(target)];
            const std::string at = entityWhere(node.path);
            if (!byType.is_object()) {
                error(at, "override: expected an object of component types, got " + describeJson(byType));
                continue;
            }
            for (const auto& [typeName, fields] : byType.items())
                overrideComponent(node, typeName, fields, at);
        }
    }

    // Changes a component that the nested template already has and cannot add one; if the entity
    // holds two of the type, the first is changed. The nested template arrives with its own
    // overrides applied, so the outer file's value wins over them.
    void overrideComponent(TemplateNode& node, const std::string& typeName, const Json& fields,
                           const std::string& at) {
        TemplateComponent* component = nullptr;
        for (TemplateComponent& c : node.components)
            if (c.type->name() == typeName) {
                component = &c;
                break;
            }
        if (!component) {
            error(at, "override: no component " + quote(typeName) + " on this entity");
            return;
        }
        const std::string where = at + "component " + quote(typeName) + ": ";
        if (!fields.is_object()) {
            error(where, "override: expected an object of fields, got " + describeJson(fields));
            return;
        }
        for (const auto& [key, value] : fields.items()) readField(*component, key, value, where);
    }

    const TemplateReader& reader_;
    std::string path_;
    std::string file_;
    std::vector<std::string>& errors_;
    std::vector<TemplateNode> nodes_;
    // The indices of each node's direct children, empty until linkChildren runs.
    std::vector<std::vector<int>> children_;
    // True for a node that stands in for a failed instance. It may be shorter than nodes_ during
    // the first pass.
    std::vector<bool> standIns_;
    // Kept in file order, which is the order in which a node's components are added and later
    // created.
    std::vector<Pending> components_;
    std::vector<Pending> overrides_;
    // Set once the entity limit is reached: nothing more is read.
    bool full_ = false;
};

}  // namespace

// Text that does not parse gives a single error. Otherwise the parsed document is held here until
// run returns, because the waiting components and overrides point into it.
std::shared_ptr<const Template> TemplateReader::read(const std::string& path, const std::string& text,
                                                     std::vector<std::string>& errors) const {
    std::string parseError;
    std::optional<Json> doc = parseJson(text, parseError);
    if (!doc) {
        errors.push_back(AssetRoot::fileName(path) + ": malformed JSON: " + parseError);
        return nullptr;
    }
    return FileReading(*this, path, errors).run(*doc);
}

}  // namespace carom
