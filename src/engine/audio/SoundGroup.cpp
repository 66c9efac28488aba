/*
 * Looks sounds up by id, first among the group's own and then on the master, and starts copies
 * tagged with this group, so that the tag decides whose mute, volume and stop apply to them. The
 * master is held weakly: once it is gone, loading and stopping do nothing. Starting takes no
 * voice; the master deals voices out in its update.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/audio/SoundMaster.h"

namespace engine {

SoundGroup::SoundGroup(std::weak_ptr<SoundMaster> master, std::string name)
    : _master(std::move(master)), _name(std::move(name)) {}

std::shared_ptr<SoundGroup> SoundGroup::me() {
    return std::static_pointer_cast<SoundGroup>(self());
}

void SoundGroup::loadSound(const std::string& path, const std::string& id) {
    auto master = _master.lock();
    if (!master) {
        return;
    }
    auto& instance = _sounds[id];
    if (!instance) {
        instance = make<SoundInstance>(master, id);
    }
    instance->setData(master->loadData(path));
    instance->setGroup(me());
}

void SoundGroup::removeSound(const std::string& id, bool dispose) {
    auto found = _sounds.find(id);
    if (found == _sounds.end()) {
        return;
    }
    // Copies already sounding hold the samples themselves, so this does not cut them off.
    if (dispose) {
        found->second->releaseData();
    }
    _sounds.erase(found);
}

std::shared_ptr<SoundInstance> SoundGroup::getSound(const std::string& id) {
    std::shared_ptr<SoundInstance> instance;
    if (auto found = _sounds.find(id); found != _sounds.end()) {
        instance = found->second;
    } else if (auto master = _master.lock()) {
        instance = master->getSound(id);
    }
    if (instance) {
        instance->setGroup(me());
    }
    return instance;
}

std::shared_ptr<SoundInstance> SoundGroup::play(const std::string& id, double volume, Ms fadeIn, int loops,
                                                int maxInstances, bool restart, bool priority) {
    auto instance = getSound(id);
    if (!instance) {
        if (auto master = _master.lock()) {
            master->reportUnknown(id);
        }
        return nullptr;
    }
    if (restart) {
        instance->stop();
    }
    instance->start(volume, 0ms, loops, maxInstances, {0, me(), priority});
    // The fade replaces the full volume that `start` has just set. No voice is dealt in between,
    // so the full volume is not heard first. The `false` keeps a fade towards volume 0 from
    // stopping the copy.
    if (fadeIn > Ms{0}) {
        instance->fadeFrom(0, volume, fadeIn, false);
    }
    return instance;
}

std::shared_ptr<SoundInstance> SoundGroup::playFx(const std::string& id, double volume, double pan, int maxInstances) {
    auto instance = getSound(id);
    if (!instance) {
        if (auto master = _master.lock()) {
            master->reportUnknown(id);
        }
        return nullptr;
    }
    return instance->start(volume, 0ms, 0, maxInstances, {pan, me(), false});
}

void SoundGroup::stopAll() {
    if (auto master = _master.lock()) {
        master->stopGroup(this);
    }
}

}  // namespace engine
