#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: 2026 The Orvanta developers

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: search
short_description: List the cameras on a site's own network
description:
  - Runs C(orvanta-cli search --json) on the site host and returns every camera that answered
    as the fact C(orvanta_cameras).
  - Only the search is sent; no camera is changed, so the module always reports C(changed=false).
version_added: 1.0.0
author:
  - The Orvanta developers (@orvanta)
options:
  interface:
    description: Search from this network adapter of the site host only.
    type: str
  cli_path:
    description: The orvanta-cli program on the site host.
    type: str
    default: orvanta-cli
attributes:
  check_mode:
    description: Can run in check mode and return changed status prediction without modifying target.
    support: full
    details: The search changes nothing, so it runs in check mode too.
  diff_mode:
    description: Will return details on what has changed (or possibly needs changing in check mode), when in diff mode.
    support: none
  facts:
    description: Action returns an C(ansible_facts) dictionary that will update existing host facts.
    support: full
seealso:
  - module: orvanta.cameras.provision
'''

EXAMPLES = r'''
- name: Find the site's cameras
  orvanta.cameras.search:

- name: Name every camera found
  ansible.builtin.debug:
    msg: "{{ item.mac }} {{ item.model }} {{ item.name }} {{ item.ip }}"
  loop: "{{ orvanta_cameras }}"
'''

RETURN = r'''
ansible_facts:
  description: The cameras found.
  returned: always
  type: dict
  contains:
    orvanta_cameras:
      description:
        - One object per camera, as C(orvanta-cli search --json) prints it, passed on
          unchanged (with its warnings when the CLI gives them).
      type: list
      elements: dict
      sample:
        - model: Q47
          name: Lobby
          ip: 192.168.1.60
          mac: 00:1a:2b:3c:4d:5e
          webPort: 80
          adapter: 192.168.1.10
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvanta.cameras.plugins.module_utils.orvanta_cli import cli_command, parse_json_array


def main() -> None:
    module = AnsibleModule(
        argument_spec=dict(
            interface=dict(type='str'),
            cli_path=dict(type='str', default='orvanta-cli'),
        ),
        supports_check_mode=True,
    )
    argv = cli_command(module, 'search', module.params['interface']) + ['--json']
    rc, out, err = module.run_command(argv)
    cameras = parse_json_array(out)
    if rc != 0 or cameras is None:
        module.fail_json(msg='orvanta-cli search failed: %s' % (err.strip() or 'exit code %d' % rc), rc=rc)
    module.exit_json(changed=False, ansible_facts=dict(orvanta_cameras=cameras))


if __name__ == '__main__':
    main()
