#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: 2026 The Orvanta developers

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: provision
short_description: Set up every planned camera of a site from the site's own network
description:
  - Runs C(orvanta-cli provision) on the site host, so that its broadcast search and the
    MAC-addressed camera conversations stay on that site's network.
  - The plan comes either from C(cameras), written to a private temporary file (mode 0600,
    removed afterwards), or from a plan file already on the site host (C(plan)).
  - Each camera goes through the set-up wizard's own conversation; a camera already as planned
    is only logged in to and reports nothing changed, so a second run reports C(changed=false).
  - Reads the CLI's JSON output only, never its tables.
version_added: 1.0.0
author:
  - The Orvanta developers (@orvanta)
options:
  cameras:
    description:
      - The plan, one entry per camera, with the plan file's columns.
      - An unset value keeps the camera's own.
    type: list
    elements: dict
    suboptions:
      mac:
        description:
          - The camera's MAC address, as the search lists it (any separators).
          - Quote it in YAML; unquoted, a MAC address of digits only such as C(00:11:22:33:44:55) reads as a number.
        type: str
        required: true
      name:
        description: Camera name.
        type: str
      dhcp:
        description: Whether the camera takes its address by DHCP.
        type: bool
      ip:
        description: Fixed address.
        type: str
      mask:
        description: Subnet mask.
        type: str
      gateway:
        description: Default gateway.
        type: str
      dns1:
        description: First name server.
        type: str
      dns2:
        description: Second name server.
        type: str
      web_port:
        description: Port of the camera's web page.
        type: int
      new_password:
        description: A new administrator password for the camera.
        type: str
      essid:
        description: Wi-Fi network name; any wireless value turns Wi-Fi on.
        type: str
      security:
        description: Wi-Fi security.
        type: str
        choices: [none, wep, wpa, wpa2]
      key:
        description: WEP key or WPA pass phrase.
        type: str
      channel:
        description: Wi-Fi channel.
        type: int
      user:
        description: Administrator ID for this camera, instead of C(user).
        type: str
      password:
        description: Administrator password for this camera, instead of C(password).
        type: str
  plan:
    description:
      - Path of a plan file (CSV, as C(orvanta-cli provision) reads it) on the site host.
    type: path
  user:
    description: Administrator ID for cameras without their own.
    type: str
  password:
    description:
      - Administrator password for cameras without their own.
      - Handed to the CLI through its environment, never on its command line.
    type: str
  jobs:
    description: How many cameras are set up at once.
    type: int
    default: 8
  interface:
    description: Search from this network adapter of the site host only.
    type: str
  templates:
    description: Template folder on the site host, instead of the installed one.
    type: path
  confirm:
    description:
      - Let the CLI search once more after the run and check every changed camera answers with its
        planned name and address. A row whose camera is not confirmed fails.
      - C(false) passes C(--no-confirm).
    type: bool
    default: true
  reply_wait:
    description: Seconds each try waits for a camera's reply (the CLI's default when unset).
    type: int
  cli_path:
    description: The orvanta-cli program on the site host.
    type: str
    default: orvanta-cli
attributes:
  check_mode:
    description: Can run in check mode and return changed status prediction without modifying target.
    support: full
    details: Runs the CLI with C(--dry-run), which searches and sends nothing else.
  diff_mode:
    description: Will return details on what has changed (or possibly needs changing in check mode), when in diff mode.
    support: full
    details: Each changed camera's values before and after; never a password or a key.
notes:
  - A row that plans a new password and whose camera already has it (an earlier run gave it) is
    tried once more with the new password as its login, so a second run reports nothing changed.
  - In check mode the CLI cannot log in, so a planned new password always shows as a change.
seealso:
  - module: orvanta.cameras.search
'''

EXAMPLES = r'''
- name: Set up the site's cameras from the host's plan in host_vars
  orvanta.cameras.provision:
    cameras: "{{ site_cameras }}"
    password: "{{ camera_password }}"
  register: provisioned

- name: Two cameras, one of them on DHCP
  orvanta.cameras.provision:
    cameras:
      - mac: 00:1a:2b:3c:4d:5e
        name: Lobby
        ip: 192.168.1.60
        mask: 255.255.255.0
        gateway: 192.168.1.1
      - mac: 00:1a:2b:3c:4d:5f
        name: Yard
        dhcp: true
    password: "{{ vault_camera_password }}"

- name: A plan file already on the site host, searching from one adapter
  orvanta.cameras.provision:
    plan: /etc/orvanta/site.csv
    interface: eth1
    password: "{{ vault_camera_password }}"
'''

RETURN = r'''
results:
  description:
    - One object per plan row, in plan order, as C(orvanta-cli provision --json) prints it.
      Passwords and keys are never part of it.
  returned: when the CLI ran
  type: list
  elements: dict
  contains:
    line:
      description: The row's line in the plan file (the header is line 1).
      type: int
      sample: 2
    mac:
      description: The camera's MAC address as the search lists it.
      type: str
      sample: 00:1a:2b:3c:4d:5e
    ok:
      description: Whether the row succeeded.
      type: bool
    changed:
      description: The plan columns the camera took (in check mode, would take).
      type: list
      elements: str
      sample: [name, ip]
    message:
      description: Why the row failed; empty when it did not.
      type: str
    before:
      description: The camera's values before the run, by plan column; empty when it was not reached.
      type: dict
      sample: {name: Camera, dhcp: 1, ip: 192.168.1.20}
    after:
      description: The camera's values as planned, by plan column.
      type: dict
      sample: {name: Lobby, dhcp: 0, ip: 192.168.1.60}
    confirmed:
      description: Whether the camera answered with its planned values after the run
        (present when the CLI confirms).
      type: bool
      returned: when the CLI confirmed the run
'''

import os
import tempfile
from typing import Any, Dict, List

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvanta.cameras.plugins.module_utils.orvanta_cli import (
    cli_command, credentials_environment, parse_json_array)
from ansible_collections.orvanta.cameras.plugins.module_utils.provision_plan import (
    camera_diffs, failure_message, merge_retry, plan_text, retry_rows, row_changed, with_new_password)

CAMERA_OPTIONS = dict(
    mac=dict(type='str', required=True),
    name=dict(type='str'),
    dhcp=dict(type='bool'),
    ip=dict(type='str'),
    mask=dict(type='str'),
    gateway=dict(type='str'),
    dns1=dict(type='str'),
    dns2=dict(type='str'),
    web_port=dict(type='int'),
    new_password=dict(type='str', no_log=True),
    essid=dict(type='str'),
    security=dict(type='str', choices=['none', 'wep', 'wpa', 'wpa2']),
    key=dict(type='str', no_log=True),
    channel=dict(type='int'),
    user=dict(type='str'),
    password=dict(type='str', no_log=True),
)


def run_provision(module: AnsibleModule, plan_path: str) -> List[Dict[str, Any]]:
    """One run of the CLI over a plan file; its rows, or the module fails."""
    p = module.params
    argv = cli_command(module, 'provision', p['interface'], p['templates'], p['reply_wait'])
    argv += [plan_path, '--json', '--jobs', str(p['jobs'])]
    if module.check_mode:
        argv.append('--dry-run')
    if not p['confirm']:
        argv.append('--no-confirm')
    rc, out, err = module.run_command(argv, environ_update=credentials_environment(p['user'], p['password']))
    rows = parse_json_array(out)
    if rows is None:
        module.fail_json(msg='orvanta-cli provision failed: %s' % (err.strip() or 'exit code %d' % rc), rc=rc)
    return rows


def run_cameras(module: AnsibleModule, cameras: List[Dict[str, Any]]) -> List[Dict[str, Any]]:
    """The cameras written to a private plan file, removed afterwards."""
    fd, path = tempfile.mkstemp(prefix='orvanta-plan-', suffix='.csv', dir=module.tmpdir)
    try:
        with os.fdopen(fd, 'w', encoding='utf-8', newline='') as f:
            f.write(plan_text(cameras))
        return run_provision(module, path)
    finally:
        os.unlink(path)


def main() -> None:
    module = AnsibleModule(
        argument_spec=dict(
            cameras=dict(type='list', elements='dict', options=CAMERA_OPTIONS),
            plan=dict(type='path'),
            user=dict(type='str'),
            password=dict(type='str', no_log=True),
            jobs=dict(type='int', default=8),
            interface=dict(type='str'),
            templates=dict(type='path'),
            confirm=dict(type='bool', default=True),
            reply_wait=dict(type='int'),
            cli_path=dict(type='str', default='orvanta-cli'),
        ),
        mutually_exclusive=[('cameras', 'plan')],
        required_one_of=[('cameras', 'plan')],
        supports_check_mode=True,
    )
    cameras = module.params['cameras']
    if cameras is not None:
        rows = run_cameras(module, cameras)
        again = [] if module.check_mode else retry_rows(cameras, rows)
        if again:
            rows = merge_retry(rows, again, run_cameras(module, [with_new_password(cameras[i]) for i in again]))
    else:
        rows = run_provision(module, module.params['plan'])

    result = dict(changed=any(row_changed(r) for r in rows), results=rows)
    if module._diff:
        result['diff'] = camera_diffs(rows)
    message = failure_message(rows)
    if message:
        module.fail_json(msg=message, **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
