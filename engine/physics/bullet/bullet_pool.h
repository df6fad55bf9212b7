// Bullet's memory: free lists by block size, so objects that leave the simulation and come
// back (shown and hidden colliders, their broadphase entries, rebuilt shapes) reuse blocks
// instead of going to the heap each time.
#pragma once

namespace pa {

/// Routes Bullet's allocations through the pool, process-wide and for good; idempotent. Runs
/// before the first physics world allocates anything from Bullet.
void use_bullet_pool();

}  // namespace pa
