/*
 * Binds the singleton's properties and calls to names, finds it from any node in the tree, and
 * starts the system record as soon as the node is ready. The work itself is passed on to system_
 * and game_. What is decided here is where the system record lives: in the file whose path and
 * password Func supplies, or in memory when that path cannot be resolved.
 */
#include "game/persistence/vn_data.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"
#include "game/story/func.h"

namespace vn {

VN_CLASS_TABLE(VNData) {
    c.property("sys_data", &VNData::get_sys_data, nullptr);
    c.property("loaded_data", &VNData::get_data, &VNData::set_data);
    c.property("quick_data", &VNData::get_quick_data, nullptr);
    c.method("init_sys_data", &VNData::init_sys_data);
    c.method("save_sys_data", &VNData::save_sys_data);
    c.method("get_bgm_states", &VNData::get_bgm_states);
    c.method("unlock_bgm", &VNData::unlock_bgm);
    c.method("get_cg_states", &VNData::get_cg_states);
    c.method("unlock_cg", &VNData::unlock_cg);
    c.method("change_last_slot", &VNData::change_last_slot);
    c.method("change_last_page", &VNData::change_last_page);
    c.method("is_readed", &VNData::is_readed);
    c.method("get_readed_range", &VNData::get_readed_range);
    c.method("add_readed", &VNData::add_readed);
    c.method("get_data", &VNData::get_data);
    c.method("set_data", &VNData::set_data, {Variant()});
    c.method("load_data", &VNData::load_data);
    c.method("get_quick_data", &VNData::get_quick_data);
    c.method("save_game_quick", &VNData::save_game_quick);
    c.method("load_game_quick", &VNData::load_game_quick);
}

VNData* VNData::of(const Node& any) {
    const SceneTree* tree = any.get_tree();
    // Three cases end in null: any is outside a tree, the root has no such node, or the node of
    // that name is of another class.
    auto* found =
        tree ? dynamic_cast<VNData*>(tree->get_root()->get_node_or_null("VNData")) : nullptr;
    if (!found) print_line("The VNData singleton is not in the scene tree");
    return found;
}

void VNData::on_ready() {
    init_sys_data();
}

void VNData::init_sys_data() {
    IoResult<RecordFile> file =
        RecordFile::at(Func::get_file_path("system"), Func::get_file_pepper("system"));
    if (!file.ok()) {
        print_line("%s; the system record is kept for this run only", file.message());
        // The record is started even so, since reads and unlocks would otherwise have nothing to
        // work on.
        system_.create_in_memory();
        return;
    }
    system_.load_or_create(std::move(file.value()));
}

}  // namespace vn
