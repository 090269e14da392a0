# Reports every class a Ruby measure can reach: its name, its base class and
# the names it defines itself, one class a line.
class ListBoundMembers < Vantora::Measure::ModelMeasure
  def name
    'List Bound Members'
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    Roriruveru.constants.sort.each do |constant|
      value = Roriruveru.const_get(constant)
      next unless value.is_a?(Class) && value.name.start_with?('Roriruveru')

      own = (value.instance_methods(false) + value.singleton_methods(false)).map(&:to_s).uniq.sort
      runner.registerInfo(([constant.to_s, value.superclass.name.split('::').last] + own).join(' '))
    end
    true
  end
end

ListBoundMembers.new.registerWithApplication
